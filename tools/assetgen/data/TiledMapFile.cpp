/*
 * Turns a definition into a map model and writes the files that belong to it. All layers pass
 * through one atlas, so equal tiles are shared between them, and the tileset can be described only
 * after the last layer is cut. The map is written first, and a failed write stops the ones after
 * it.
 */
#include "tools/assetgen/data/TiledMapFile.h"

#include "tools/assetgen/data/TmxWriter.h"

namespace assetgen {

namespace {

// "quenz/map/map1.tmx" -> "quenz/map/map1" + suffix.
std::string sibling(const std::string& path, const std::string& suffix) {
  // Drops four characters unchecked, so the path must end in an extension of that length.
  return path.substr(0, path.size() - 4) + suffix;
}

// Without a slash, rfind gives npos, which wraps to 0 and keeps the whole path.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

TmxMap TiledMapFile::build(const TiledMapDef& def, TileAtlas& atlas) {
  TmxMap map;
  map.tilePixels = def.tilePixels;
  map.widthTiles = def.widthTiles;
  map.heightTiles = def.heightTiles;
  for (const PaintedLayer& layer : def.layers) {
    map.layers.push_back({layer.name, atlas.cut(layer.picture.surface()), layer.encoding});
  }
  map.groups = def.groups;
  // A map with only transparent tiles gets no tileset, and write() then skips the image.
  if (atlas.tileCount() == 0) return map;
  int columns = atlas.columnsFor(kMaxImageWidth);
  TmxTileset tileset;
  tileset.name = fileName(sibling(def.path, ""));
  tileset.image = fileName(sibling(def.path, "tiles.png"));
  tileset.columns = columns;
  tileset.tileCount = atlas.tileCount();
  tileset.margin = TileAtlas::kBleed;
  tileset.spacing = 2 * TileAtlas::kBleed;
  // These sizes must match what TileAtlas::image() draws: 31 tiles of 64 pixels in 30 columns give
  // 2040 x 136.
  int step = def.tilePixels + 2 * TileAtlas::kBleed;
  tileset.imageWidth = columns * step;
  tileset.imageHeight = (atlas.tileCount() + columns - 1) / columns * step;
  if (def.externalTileset) tileset.externalFile = fileName(sibling(def.path, ".tsx"));
  map.tilesets.push_back(tileset);
  return map;
}

bool TiledMapFile::write(const AssetContext& context, const TiledMapDef& def) {
  TileAtlas atlas(def.tilePixels);
  TmxMap map = build(def, atlas);
  if (!writeAsset(context, def.path, TmxWriter::map(map, context.scale))) return false;
  if (map.tilesets.empty()) return true;
  Canvas image(atlas.image(map.tilesets.front().columns), 1);
  bool ok = writeAsset(context, sibling(def.path, "tiles.png"), image.png());
  if (ok && def.externalTileset) {
    ok = writeAsset(context, sibling(def.path, ".tsx"), TmxWriter::tileset(map.tilesets.front(), def.tilePixels));
  }
  return ok;
}

}  // namespace assetgen
