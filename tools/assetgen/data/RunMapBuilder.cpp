/*
 * Turns a scene number into a complete tile map definition and hands it to the map writer. Three
 * canvases of equal size are painted separately and become the layers, with scenery at the back,
 * the ground over its feet and small edge details in front. The painters work in pixels with y
 * downward from the top, while the object boxes are in points with y upward from the bottom;
 * groundTop ties the two together and has to feed both.
 */
#include "tools/assetgen/data/RunMapBuilder.h"

#include "tools/assetgen/data/GroundPainter.h"
#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/data/PaintKit.h"
#include "tools/assetgen/data/PropPainter.h"
#include "tools/assetgen/data/Rng.h"

namespace assetgen {

namespace {

// In pixels, not points, so the tile count grows with the scale: 30 x 10 tiles at scale 1, 60 x 20
// at scale 2.
constexpr int kTilePixels = 64;

// How each map stores its layers, so the game reads CSV, zlib and gzip data and
// both embedded and external tilesets.
struct Storage {
  TileEncoding scenery, ground, edge;
  bool externalTileset;
};

// Gzip appears just in scene 3's edge layer and the external tileset just in scene 2, so changing
// either case drops that format from the four maps.
Storage storageOf(int scene) {
  switch (scene) {
    case 2:
      return {TileEncoding::Base64Zlib, TileEncoding::Base64Zlib, TileEncoding::Base64Zlib, true};
    case 3:
      return {TileEncoding::Base64Zlib, TileEncoding::Csv, TileEncoding::Base64Gzip, false};
    case 4:
      return {TileEncoding::Csv, TileEncoding::Base64Zlib, TileEncoding::Csv, false};
    default:
      return {TileEncoding::Csv, TileEncoding::Csv, TileEncoding::Csv, false};
  }
}

// Positions are multiplied by s here, but sizes stay in points because PropPainter scales them
// itself; scaling them here too would apply s twice.
void meadowScenery(const PropPainter& props, const SceneLook& look, double s, double y) {
  props.tree(260 * s, y, 230, look.foliage);
  props.bush(430 * s, y, 90, kit::mix(look.foliage, palette::kGrassDark, 0.4));
  props.fence(590 * s, y, 6);
  props.tree(990 * s, y, 270, kit::mix(look.foliage, rgb(0x8ad05a), 0.3));
  props.signpost(1160 * s, y);
  props.mushroom(1240 * s, y);
  props.bush(1420 * s, y, 110, look.foliage);
  props.tree(1660 * s, y, 200, kit::mix(look.foliage, palette::kGrassDark, 0.3));
  props.mushroom(1790 * s, y);
}

void desertScenery(const PropPainter& props, const SceneLook& look, double s, double y) {
  props.rockArch(430 * s, y, 280, look.bodyDark);
  props.cactus(820 * s, y, 120, look.foliage);
  props.boulder(980 * s, y, 80, look.accent);
  props.cactus(1260 * s, y, 90, kit::mix(look.foliage, palette::kGrassDark, 0.3));
  props.boulder(1500 * s, y, 60, look.bodyDark);
  props.boulder(1560 * s, y, 40, look.accent);
  props.cactus(1740 * s, y, 145, look.foliage);
}

// The pines at 220 and 350 overlap, as do those at 1210 and 1340, so the order of calls puts the
// smaller, tinted one in front.
void snowScenery(const PropPainter& props, const SceneLook& look, double s, double y) {
  props.pine(220 * s, y, 230, look.foliage);
  props.pine(350 * s, y, 160, kit::mix(look.foliage, rgb(0x1e5a50), 0.4));
  props.snowman(650 * s, y);
  props.iceCrystal(920 * s, y, 70);
  props.pine(1210 * s, y, 250, look.foliage);
  props.pine(1340 * s, y, 150, kit::mix(look.foliage, rgb(0x1e5a50), 0.4));
  props.iceCrystal(1600 * s, y, 50);
  props.pine(1790 * s, y, 170, look.foliage);
}

// Four lamps 480 points apart, starting at 240, divide the 1920 points evenly with half a gap at
// either end.
void cityScenery(const PropPainter& props, double s, double y) {
  for (int i = 0; i < 4; ++i) props.lampPost((240 + 480 * i) * s, y);
  props.bench(470 * s, y);
  props.hydrant(900 * s, y);
  props.bin(1010 * s, y);
  props.bench(1450 * s, y);
  props.hydrant(1850 * s, y);
}

}  // namespace

double RunMapBuilder::groundTop(int scene) { return scene == 2 || scene == 4 ? 128 : kHighestGround; }

void RunMapBuilder::paintScenery(cairo_t* cr, int scene, double s, double base) {
  PropPainter props(cr, s, palette::kOutlinePoints * s);
  SceneLook look = SceneLook::of(scene);
  // Props stand a little into the ground so their feet hide behind its edge.
  double y = base + 6 * s;
  switch (scene) {
    case 2:
      desertScenery(props, look, s, y);
      break;
    case 3:
      snowScenery(props, look, s, y);
      break;
    case 4:
      cityScenery(props, s, y);
      break;
    default:
      meadowScenery(props, look, s, y);
      break;
  }
}

// The seed is fixed per scene, so the edge looks the same on every run; adding or removing a
// random draw shifts everything after it. Steps of 70 to 150 points give between 13 and 27 places.
void RunMapBuilder::paintEdge(cairo_t* cr, int scene, double s, double base) {
  PropPainter props(cr, s, palette::kOutlinePoints * s);
  SceneLook look = SceneLook::of(scene);
  Rng rng(90 + scene);
  const Rgb petals[3] = {rgb(0xff6a8a), rgb(0xffe14a), rgb(0xffffff)};
  for (double x = 40; x < kWidth - 40; x += rng.range(70, 150)) {
    double px = x * s;
    double y = base + 3 * s;
    if (scene == 1) {
      rng.unit() < 0.4 ? props.flower(px, y, petals[rng.below(3)]) : props.tuft(px, y, look.surface);
    } else if (scene == 2 && rng.unit() < 0.5) {
      props.tuft(px, y, rgb(0xa8a04a));
    } else if (scene == 4) {
      // About 30 percent of the places get a drain and the rest stay bare. At 14 points down, the
      // grate spans 9 to 19 points below the ground's top, inside the pavement.
      if (rng.unit() < 0.3) props.drain(px, base + 14 * s);
    } else {
      props.pebble(px, base + 8 * s, scene == 3 ? look.accent : look.bodyDark);
    }
  }
}

// The start box is centred on (200, top), and the end marker stands on the ground from x 1860 to
// 1900.
std::vector<TmxObjectGroup> RunMapBuilder::objects(int scene) {
  double top = groundTop(scene);
  return {
      {"start", {{180, top - 20, 40, 40}}},
      {"endpos", {{kWidth - 60, top, 40, 200}}},
      {"ground", {{0, 0, kWidth, top}}},
  };
}

TiledMapDef RunMapBuilder::define(int scene, int scale) {
  TiledMapDef def;
  def.path = "quenz/map/map" + std::to_string(scene) + ".tmx";
  def.tilePixels = kTilePixels;
  int width = static_cast<int>(kWidth * scale);
  int height = static_cast<int>(kHeight * scale);
  def.widthTiles = width / kTilePixels;
  def.heightTiles = height / kTilePixels;
  double s = scale;
  // Flips the ground's height into a y from the top: at scale 2, scene 1 gives 1280 - 320 = 960.
  double base = height - groundTop(scene) * s;
  Storage storage = storageOf(scene);
  Canvas scenery(width, height, 1);
  paintScenery(scenery.context(), scene, s, base);
  Canvas ground(width, height, 1);
  GroundPainter::paint(ground.context(), scene, width, height, base, palette::kOutlinePoints * s);
  Canvas edge(width, height, 1);
  paintEdge(edge.context(), scene, s, base);
  // The canvases are moved into the layers, so painting has to be finished by this point.
  def.layers.push_back({"scenery", std::move(scenery), storage.scenery});
  def.layers.push_back({"ground", std::move(ground), storage.ground});
  def.layers.push_back({"edge", std::move(edge), storage.edge});
  def.groups = objects(scene);
  def.externalTileset = storage.externalTileset;
  return def;
}

bool RunMapBuilder::write(const AssetContext& context, int scene) {
  return TiledMapFile::write(context, define(scene, context.scale));
}

}  // namespace assetgen
