#include <gtest/gtest.h>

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

const std::vector<uint32_t> kGids = {1, 2, 0, 0x80000002, 0x40000003, 3, 3, 0x20000001, 4, 4, 0xE0000004, 4};

}  // namespace

TEST(TmxParser, EveryLayerEncodingDecodesToTheSameGids) {
  for (const char* name : {"layer-csv.tmx", "layer-xml.tmx", "layer-base64.tmx", "layer-zlib.tmx", "layer-gzip.tmx", "external.tmx"}) {
    std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath(name));
    ASSERT_TRUE(map) << name;
    ASSERT_EQ(map->layers.size(), 1u) << name;
    EXPECT_EQ(map->layers[0].gids, kGids) << name;
  }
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
  EXPECT_EQ(layer.gidAt(3, 0) & TmxLayer::kGidMask, 2u);
  EXPECT_TRUE(layer.gidAt(3, 0) & TmxLayer::kFlipHorizontal);
  EXPECT_EQ(layer.gidAt(2, 2), TmxLayer::kFlipHorizontal | TmxLayer::kFlipVertical | TmxLayer::kFlipDiagonal | 4u);
  EXPECT_EQ(layer.gidAt(9, 9), 0u);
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
  EXPECT_EQ(floor.value("y"), "0");
  EXPECT_EQ(floor.value("width"), "128");
  EXPECT_EQ(floor.value("missing", "none"), "none");

  // The group sits inside a group layer; the tile object's y is its bottom already.
  const TmxObjectGroup* start = map->objectGroupNamed("start");
  ASSERT_TRUE(start);
  const TmxObject& hero = start->objects.at(0);
  EXPECT_EQ(hero.type, "hero");
  EXPECT_EQ(Rect(hero.x, hero.y, hero.width, hero.height), Rect(16, 96 - 28, 10, 8));
  EXPECT_EQ(hero.value("x"), "16");
  EXPECT_EQ(hero.value("y"), "68");
  EXPECT_EQ(start->objects.at(1).gid, 1u);
  EXPECT_FLOAT_EQ(start->objects.at(1).y, 36);
}

TEST(TmxParser, ContentScaleTwoHalvesEveryPixelMeasure) {
  Files::shared().setContentScale(2);
  std::shared_ptr<const TmxMap> map = TmxParser::load(mapPath("external.tmx"));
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
    contenttest::expectRefused([&] { return TmxParser::load(path); }, name, "TmxParser::parse,error," + path);
  }
}

TEST(TmxParser, HostileBuffersNeverCrash) {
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
  for (const char* text : cases)
    contenttest::expectRefused([&] { return TmxParser::parse(text, ""); }, text, "TmxParser::parse,error,memory");
}

TEST(TmxCache, ParsesEachFileOnceAndSharesTheRecord) {
  contenttest::ScratchDir dir;
  std::string copy = dir.write("map.tmx", *Files::shared().readText(mapPath("layer-csv.tmx")));
  dir.write("tiles.png", "");
  std::shared_ptr<const TmxMap> first = TmxCache::shared().get(copy);
  ASSERT_TRUE(first);
  std::filesystem::remove(copy);  // a second request must not touch the file
  EXPECT_TRUE(TmxCache::shared().contains(copy));
  EXPECT_EQ(TmxCache::shared().get(copy), first);
  TmxCache::shared().clear();
  LogCapture log;
  EXPECT_FALSE(TmxCache::shared().get(copy));
  EXPECT_EQ(log.lines.size(), 1u);
}
