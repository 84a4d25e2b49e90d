/*
 * Checks how TMX text becomes a TmxMap record and how TmxCache keeps such records. Input comes
 * from fixture files through TmxParser::load() or from literals through parse(), which takes the
 * folder for relative paths. The record measures in points with y running up from the map's
 * bottom, and keeps flip flags in layer gids but apart from object gids. Damage gives a null map
 * and one error line; lesser faults give a map with entries in warnings, each logged. The content
 * scale in Files is shared state, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/Files.h"
#include "engine/content/TmxCache.h"
#include "engine/content/TmxParser.h"
#include "engine/core/Rect.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;
using contenttest::LogCapture;

namespace {

std::string mapPath(const std::string& name) { return contenttest::fixtures() + "maps/" + name; }

// Four cells to a row, from the top row down. The three highest bits are flips, horizontal
// 0x80000000, vertical 0x40000000 and diagonal 0x20000000; the low part is the gid. 0xE0000004 is
// gid 4 with all three, at index 10 = 2 * 4 + 2, cell (2,2).
const std::vector<uint32_t> kGids = {1, 2, 0, 0x80000002, 0x40000003, 3, 3, 0x20000001, 4, 4, 0xE0000004, 4};

}  // namespace

TEST(TmxParser, EveryLayerEncodingDecodesToTheSameGids) {
  for (const char* name : {"layer-csv.tmx", "layer-xml.tmx", "layer-base64.tmx", "layer-zlib.tmx", "layer-gzip.tmx", "layer-zstd.tmx", "external.tmx"}) {
    std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath(name));
    ASSERT_TRUE(map) << name;
    ASSERT_EQ(map->layers.size(), 1u) << name;
    EXPECT_EQ(map->layers[0].gids, kGids) << name;
  }
}

TEST(TmxParser, InfiniteMapsPlaceTheirChunksInTheRectangleThatBoundsThem) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("infinite.tmx"));
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->infinite);
  ASSERT_EQ(map->layers.size(), 2u);
  for (const TmxLayer& layer : map->layers) {
    // The layer starts left of the origin at x -2, so cell (x, y) is stored at y * 4 + x + 2.
    EXPECT_EQ(std::vector<int>({layer.x, layer.y, layer.width, layer.height}), std::vector<int>({-2, 0, 4, 4})) << layer.name;
    // The last value is index 15 = 3 * 4 + 1 + 2, cell (1,3), flipped horizontally. Cells without
    // a tile hold 0.
    const std::vector<uint32_t> expected = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0x80000001};
    EXPECT_EQ(layer.gids, expected) << layer.name;
  }
}

TEST(TmxParser, KeepsEveryMapAttributeAndTypedProperties) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("features.tmx"));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->version, "1.8");
  EXPECT_EQ(map->tiledVersion, "1.8.2");
  EXPECT_EQ(map->type, "level");
  EXPECT_EQ(map->renderOrder, "left-up");
  EXPECT_EQ(map->parallaxOrigin, Vec2(16, -8));
  EXPECT_EQ(map->backgroundColor, Color(0x10, 0x20, 0x30, 0xff));
  EXPECT_EQ(std::vector<int>({map->nextLayerId, map->nextObjectId, map->compressionLevel}), std::vector<int>({9, 12, 3}));
  EXPECT_FALSE(map->infinite);

  // properties holds plain text by name; typedProperties keeps the file's type and the nested
  // members as well.
  EXPECT_EQ(map->properties.at("count"), "7");
  const TmxPropertyList& typed = map->typedProperties;
  ASSERT_EQ(typed.size(), 7u);
  std::vector<std::string> types;
  for (const TmxProperty& property : typed) types.push_back(property.type);
  EXPECT_EQ(types, std::vector<std::string>({"int", "float", "bool", "color", "file", "object", "class"}));
  const TmxProperty& spawn = typed[6];
  // type says class for each such property, while propertyType names which class; members may be
  // classes themselves, as Point is here.
  EXPECT_EQ(spawn.propertyType, "Spawn");
  ASSERT_EQ(spawn.members.size(), 2u);
  EXPECT_EQ(spawn.members[0].value, "1.5");
  EXPECT_EQ(spawn.members[1].propertyType, "Point");
  EXPECT_EQ(spawn.members[1].members.at(0).name, "x");
  EXPECT_EQ(spawn.members[1].members.at(0).value, "3");
}

TEST(TmxParser, GroupLayersComposeIntoTheirChildrenAndKeepTheirPath) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("features.tmx"));
  ASSERT_TRUE(map);
  const TmxLayer& tiles = map->layers.at(0);
  EXPECT_EQ(tiles.groupPath, "outer");
  // The values are final: the group's share is already in them, so a reader of the layer need not
  // look the group up again.
  EXPECT_EQ(tiles.offset, Vec2(11, -22));
  EXPECT_FLOAT_EQ(tiles.opacity, 0.25f);
  EXPECT_EQ(tiles.parallax, Vec2(0.25f, 1));
  EXPECT_EQ(tiles.tint, Color(128, 64, 64, 255));
  const TmxObjectGroup* hidden = map->objectGroupNamed("hidden");
  ASSERT_TRUE(hidden);
  EXPECT_EQ(hidden->groupPath, "outer/inner");
  EXPECT_FALSE(hidden->visible);
  EXPECT_EQ(hidden->objects.at(0).y, 96 - 20 - 4);  // the groups' offsets move the objects
  // Every kind of layer keeps its place in the file.
  std::vector<int> orders = {tiles.order, hidden->order, map->imageLayers.at(0).order, map->imageLayers.at(1).order,
                             map->objectGroupNamed("shapes")->order};
  // Tile layers, object groups and image layers sit in separate vectors, so one running number
  // across the kinds is what tells their order in the file.
  EXPECT_EQ(orders, std::vector<int>({0, 1, 2, 3, 4}));
}

TEST(TmxParser, ImageLayersReadTheirSizeFromTheImageAndWarnWhenItIsMissing) {
  LogCapture log;
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("features.tmx"));
  ASSERT_TRUE(map);
  const TmxImageLayer& sky = map->imageLayers.at(0);
  EXPECT_EQ(sky.imageSize, Size(64, 64));
  EXPECT_TRUE(sky.repeatX);
  EXPECT_FALSE(sky.repeatY);
  EXPECT_EQ(sky.offset, Vec2(4, -6));
  auto mentions = [&](const char* what) {
    return std::count_if(map->warnings.begin(), map->warnings.end(),
                         [&](const std::string& w) { return w.find(what) != std::string::npos; });
  };
  EXPECT_EQ(mentions("nowhere.png"), 1);
  EXPECT_EQ(mentions("missing.tx"), 1);
  EXPECT_EQ(mentions("tileobj.tx"), 0);  // the map lists the template's tileset
  // The two missing files named above account for every warning.
  EXPECT_EQ(map->warnings.size(), 2u);
  // Each warning is both stored and logged once, and as a warning rather than an error, because
  // the map is still returned.
  EXPECT_EQ(log.lines.size(), map->warnings.size());
  for (const std::string& line : log.lines) EXPECT_NE(line.find("TmxParser::parse,warning,"), std::string::npos) << line;
}

TEST(TmxParser, TilesetsKeepTheirTilesKeyColourAlignmentAndCollections) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("features.tmx"));
  ASSERT_TRUE(map);
  const TmxTileset& keyed = map->tilesets.at(0);
  EXPECT_EQ(keyed.type, "terrain");
  EXPECT_EQ(keyed.imageSize, Size(64, 64));  // the image element gives no size
  EXPECT_EQ(keyed.transparentColor, Color(0, 0, 255));
  EXPECT_EQ(keyed.tileOffset, Vec2(2, -4));
  EXPECT_EQ(keyed.objectAlignment, "top");
  const TmxTile* solid = keyed.tile(0);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->type, "solid");
  EXPECT_FLOAT_EQ(solid->probability, 0.5f);
  EXPECT_EQ(solid->properties.at("damage"), "2");
  ASSERT_EQ(solid->collision.size(), 1u);
  const std::vector<TmxObject>& shapes = solid->collision[0].objects;
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(Rect(shapes[0].x, shapes[0].y, shapes[0].width, shapes[0].height), Rect(0, 0, 32, 16));
  // Points are relative to the shape's own origin and y runs up, so -8 lies below it.
  EXPECT_EQ(shapes[1].points, std::vector<Vec2>({{0, 0}, {8, 0}, {8, -8}}));
  ASSERT_EQ(solid->animation.size(), 2u);
  EXPECT_EQ(solid->animation[1].tileId, 1);
  EXPECT_EQ(solid->animation[1].durationMs, 200);
  // tile() finds only tiles that have a record of their own. Tile 1 has none, though the animation
  // above uses it as a frame.
  EXPECT_EQ(keyed.tile(1), nullptr);

  const TmxTileset& pictures = map->tilesets.at(1);
  EXPECT_TRUE(pictures.isCollection());
  const TmxTile* part = pictures.tile(2);
  ASSERT_TRUE(part);
  // The picture is 64 by 64, but the tile is only the 32 by 32 part of it that starts at x 32.
  EXPECT_EQ(part->imageSize, Size(64, 64));
  EXPECT_EQ(part->imageOrigin, Vec2(32, 0));
  EXPECT_EQ(part->imageRegion, Size(32, 32));
  // The collection starts at gid 5, so gid 7 is tile 2 and gid 6 tile 1. In a collection a gid
  // needs a tile record, not just a number within range.
  EXPECT_EQ(map->tilesetForGid(7), &pictures);
  EXPECT_EQ(map->tilesetForGid(6), nullptr);  // no tile 1 in the collection
}

TEST(TmxParser, ObjectsKeepTheirShapesIdsRotationAndTemplates) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("features.tmx"));
  ASSERT_TRUE(map);
  const TmxObjectGroup* group = map->objectGroupNamed("shapes");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->color, Color(255, 0, 255));
  EXPECT_EQ(group->drawOrder, "index");
  const std::vector<TmxObject>& o = group->objects;
  ASSERT_EQ(o.size(), 10u);
  std::vector<std::string> shapes;
  for (const TmxObject& object : o) shapes.push_back(object.shapeName());
  EXPECT_EQ(shapes, std::vector<std::string>({"rectangle", "ellipse", "point", "polygon", "polyline", "text", "tile",
                                              "ellipse", "tile", "rectangle"}));
  EXPECT_EQ(o[0].id, 1);
  EXPECT_EQ(o[0].type, "crate");
  EXPECT_FLOAT_EQ(o[0].rotation, 45);
  EXPECT_FALSE(o[0].visible);
  EXPECT_EQ(o[0].y, 80);
  EXPECT_EQ(o[0].typedProperties.at(0).type, "float");
  EXPECT_EQ(o[2].y, 89);
  EXPECT_EQ(o[3].points, std::vector<Vec2>({{0, 0}, {16, 0}, {16, -8}}));
  EXPECT_EQ(o[4].points.size(), 2u);
  const TmxText& text = o[5].text;
  EXPECT_EQ(text.text, "Hello");
  EXPECT_EQ(text.fontFamily, "Serif");
  EXPECT_FLOAT_EQ(text.pixelSize, 12);
  EXPECT_TRUE(text.wrap && text.bold && !text.italic && text.kerning);
  EXPECT_EQ(text.color, Color(255, 0, 0));
  EXPECT_EQ(text.halign + "/" + text.valign, "center/bottom");
  // Tile objects lose their flip flags from the gid, as tile layers do.
  EXPECT_EQ(o[6].gid, 2u);
  EXPECT_EQ(o[6].flipFlags, TmxLayer::kFlipHorizontal);
  EXPECT_EQ(o[6].y, 0);
  // The template gives what the instance leaves out; the instance's own values win.
  const TmxObject& spawn = o[7];
  EXPECT_EQ(spawn.templateSource, "obj.tx");
  EXPECT_EQ(spawn.name + "/" + spawn.type, "spawn/enemy");
  EXPECT_EQ(Rect(spawn.x, spawn.y, spawn.width, spawn.height), Rect(40, 40, 8, 6));
  EXPECT_EQ(spawn.value("hp"), "9");
  EXPECT_EQ(spawn.value("kind"), "slime");
  EXPECT_EQ(spawn.typedProperties.size(), 2u);
  // A template's tile counts in its own tileset, which the map lists from gid 20.
  EXPECT_EQ(o[8].gid, 21u);
  EXPECT_EQ(o[8].flipFlags, TmxLayer::kFlipVertical);
  EXPECT_EQ(o[9].name, "alone");
  EXPECT_EQ(o[9].width, 3);
}

TEST(TmxParser, ATemplatesTilesetTheMapLacksIsAddedAfterTheOthers) {
  const char* text =
      "<map width='4' height='3' tilewidth='32' tileheight='32'>"
      "<tileset firstgid='1' name='a' tilewidth='32' tileheight='32' tilecount='4' columns='2'><image source='tiles.png' width='64' height='64'/></tileset>"
      "<objectgroup name='o'><object id='1' template='tileobj.tx' x='0' y='32'/><object id='2' template='tileobj.tx' x='32' y='32'/></objectgroup></map>";
  LogCapture log;
  std::shared_ptr<const TmxMap> map = TmxParser::parse(text, mapPath(""));
  ASSERT_TRUE(map);
  // Two objects share the template, yet its tileset is added once. The map's own tileset takes
  // gids 1 to 4, so the added one starts at 1 + 4 = 5.
  ASSERT_EQ(map->tilesets.size(), 2u);
  EXPECT_EQ(map->tilesets[1].firstGid, 5);
  EXPECT_EQ(map->tilesets[1].name, "outer");
  for (const TmxObject& object : map->objectGroupNamed("o")->objects) EXPECT_EQ(object.gid, 6u);
  // One warning for the added tileset, not one for each object that needs it.
  EXPECT_EQ(map->warnings.size(), 1u);
}

TEST(TmxParser, ReadsMapTilesetsLayersAndProperties) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("layer-csv.tmx"));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->orientation, "orthogonal");
  EXPECT_EQ(map->width, 4);
  EXPECT_EQ(map->height, 3);
  EXPECT_EQ(map->tileSize, Size(32, 32));
  EXPECT_EQ(map->sizeInPoints(), Size(128, 96));
  EXPECT_EQ(map->properties.at("scene"), "1");
  EXPECT_EQ(map->properties.at("note"), "two\nlines");

  ASSERT_EQ(map->tilesets.size(), 1u);
  const TmxTileset& tileset = map->tilesets[0];
  EXPECT_EQ(tileset.firstGid, 1);
  EXPECT_EQ(tileset.tileCount, 4);
  EXPECT_EQ(tileset.columns, 2);
  EXPECT_EQ(tileset.imagePath, mapPath("tiles.png"));
  EXPECT_EQ(tileset.properties.at("kind"), "ground");

  const TmxLayer& layer = map->layers[0];
  EXPECT_EQ(layer.name, "ground");
  EXPECT_FLOAT_EQ(layer.opacity, 0.5f);
  EXPECT_EQ(layer.properties.at("solid"), "true");
  // gidAt() returns the raw value, so the gid and the flips have to be masked out of it
  // separately.
  EXPECT_EQ(layer.gidAt(3, 0) & TmxLayer::kGidMask, 2u);
  EXPECT_TRUE(layer.gidAt(3, 0) & TmxLayer::kFlipHorizontal);
  EXPECT_EQ(layer.gidAt(2, 2), TmxLayer::kFlipHorizontal | TmxLayer::kFlipVertical | TmxLayer::kFlipDiagonal | 4u);
  // A cell outside the layer reads as 0, the same as an empty cell.
  EXPECT_EQ(layer.gidAt(9, 9), 0u);
  // tilesetForGid() takes flagged gids as they are. The tileset holds gids 1 to 4, so 5 is past
  // its end, and 0 is the empty cell.
  EXPECT_EQ(map->tilesetForGid(0x80000002), &tileset);
  EXPECT_EQ(map->tilesetForGid(5), nullptr);
  EXPECT_EQ(map->tilesetForGid(0), nullptr);
}

TEST(TmxParser, ExternalTilesetIsReadRelativeToItsOwnFile) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("external.tmx"));
  ASSERT_TRUE(map);
  const TmxTileset& tileset = map->tilesets.at(0);
  EXPECT_EQ(tileset.name, "outer");
  EXPECT_EQ(tileset.source, "sets/tiles.tsx");
  EXPECT_EQ(tileset.imageSource, "../tiles.png");
  // The path is joined to the folder of the tsx file, not of the map: maps/sets/ and ../tiles.png
  // give maps/tiles.png.
  EXPECT_EQ(tileset.imagePath, mapPath("tiles.png"));
  EXPECT_EQ(tileset.tileCount, 4);
  EXPECT_EQ(tileset.imageSize, Size(64, 64));
  EXPECT_TRUE(TmxParser::loadTileset(mapPath("sets/tiles.tsx")));
}

TEST(TmxParser, ObjectsMeasureYUpFromTheMapBottomToTheirLowerEdge) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("layer-csv.tmx"));
  ASSERT_TRUE(map);
  const TmxObject& floor = map->objectGroupNamed("ground")->objects.at(0);
  EXPECT_EQ(floor.name, "floor");
  EXPECT_EQ(floor.type, "block");
  EXPECT_EQ(Rect(floor.x, floor.y, floor.width, floor.height), Rect(0, 0, 128, 32));
  EXPECT_EQ(floor.value("speed"), "fast");
  EXPECT_EQ(floor.value("hp"), "3");
  // value() answers for the object's own fields as text too, not only for its custom properties.
  EXPECT_EQ(floor.value("y"), "0");
  EXPECT_EQ(floor.value("width"), "128");
  EXPECT_EQ(floor.value("missing", "none"), "none");

  // The group sits inside a group layer; the tile object's y is its bottom already.
  const TmxObjectGroup* start = map->objectGroupNamed("start");
  ASSERT_TRUE(start);
  const TmxObject& hero = start->objects.at(0);
  EXPECT_EQ(hero.type, "hero");
  // The lower edge lies 28 pixels below the top of a map 96 high, so y is 96 - 28 = 68.
  EXPECT_EQ(Rect(hero.x, hero.y, hero.width, hero.height), Rect(16, 96 - 28, 10, 8));
  EXPECT_EQ(hero.value("x"), "16");
  EXPECT_EQ(hero.value("y"), "68");
  EXPECT_EQ(start->objects.at(1).gid, 1u);
  EXPECT_FLOAT_EQ(start->objects.at(1).y, 36);
}

TEST(TmxParser, ContentScaleTwoHalvesEveryPixelMeasure) {
  Files::shared().setContentScale(2);
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("external.tmx"));
  // Put back before the first assertion: a failed ASSERT leaves the test at once, and the scale
  // would stay at 2 for the tests that follow.
  Files::shared().setContentScale(1);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->tileSize, Size(16, 16));
  EXPECT_EQ(map->sizeInPoints(), Size(64, 48));
  EXPECT_EQ(map->tilesets[0].tileSize, Size(16, 16));
  EXPECT_EQ(map->tilesets[0].imageSize, Size(32, 32));
  const TmxObject& hero = map->objectGroupNamed("start")->objects.at(0);
  EXPECT_EQ(Rect(hero.x, hero.y, hero.width, hero.height), Rect(8, 34, 5, 4));
  EXPECT_EQ(hero.value("width"), "5");
}

TEST(TmxParser, DamagedMapsGiveNoMapAndOneLogLine) {
  const char* cases[] = {"truncated", "zlib", "count", "missingtsx", "size", "isometric", "notmap", "huge"};
  for (const char* name : cases) {
    std::string path = mapPath(std::string("damaged-") + name + ".tmx");
    // The expected text includes the path, so the line must name the map that failed.
    contenttest::expectRefused([&] { return TmxParser::load(path); }, name, "TmxParser::parse,error," + path);
  }
}

TEST(TmxParser, HostileBuffersNeverCrash) {
  // Among the reasons to refuse: no map size, a layer without data, a gid beyond 32 bits
  // (99999999999 is over 4294967295), a first gid of 0, which stands for the empty cell, and a
  // coordinate that is not a number.
  const char* cases[] = {
      "",
      "<map/>",
      "<map width='1' height='1' tilewidth='1' tileheight='1'><layer width='1' height='1'/></map>",
      "<map width='1' height='1' tilewidth='1' tileheight='1'><layer width='1' height='1'><data encoding='base64' "
      "compression='zlib'>eJw=</data></layer></map>",
      "<map width='1' height='1' tilewidth='1' tileheight='1'><layer width='1' height='1'><data encoding='csv'>"
      "99999999999</data></layer></map>",
      "<map width='1' height='1' tilewidth='1' tileheight='1'><tileset firstgid='0' tilewidth='1' tileheight='1'/></map>",
      "<map width='1' height='1' tilewidth='1' tileheight='1'><objectgroup><object x='nan'/></objectgroup></map>",
      "<map width='1' height='1' tilewidth='1' tileheight='1'><tileset firstgid='1' source='/dev/null'/></map>",
  };
  // Text that comes from no file is logged under the name memory.
  for (const char* text : cases)
    contenttest::expectRefused([&] { return TmxParser::parse(text, ""); }, text, "TmxParser::parse,error,memory");
}

TEST(TmxCache, ParsesEachFileOnceAndSharesTheRecord) {
  contenttest::ScratchDir dir;
  // Works on a copy, because the test deletes the file; tiles.png is the image the map names
  // beside itself, and an empty one is enough for the parse.
  std::string copy = dir.write("map.tmx", *Files::shared().readText(mapPath("layer-csv.tmx")));
  dir.write("tiles.png", "");
  std::shared_ptr<const TmxMap> first = TmxCache::shared().get(copy);
  ASSERT_TRUE(first);
  std::filesystem::remove(copy);  // a second request must not touch the file
  EXPECT_TRUE(TmxCache::shared().contains(copy));
  EXPECT_EQ(TmxCache::shared().get(copy), first);
  // Clearing forces the next get() back to the file, which is now missing. The pointer in first
  // stays valid, since it shares ownership of the record.
  TmxCache::shared().clear();
  LogCapture log;
  EXPECT_FALSE(TmxCache::shared().get(copy));
  EXPECT_EQ(log.lines.size(), 1u);
}
