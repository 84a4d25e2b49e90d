// Stage against Tiled itself (Debian's tiled 1.8) as the reference: pictures
// tmxrasterizer drew, maps Tiled re-saved in every layer format, and the
// generated maps opened and re-saved by Tiled. The first two use fixtures made
// once with Tiled (tests/fixtures/content/README.md says how); the last runs
// Tiled and is skipped where it is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/TmxParser.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

namespace {

std::string mapsDir() { return contenttest::fixtures() + "maps/"; }

// ============================================================================
// What a map holds, in terms that survive Tiled's re-saving (which may number
// tilesets anew and cut infinite layers into other chunks).
// ============================================================================

// The tile at map cell (x, y) as "tileset name:local id:flags", or "" when empty.
std::string tileAt(const TmxMap& map, const TmxLayer& layer, int x, int y) {
  uint32_t raw = layer.gidAt(x - layer.x, y - layer.y);
  const TmxTileset* tileset = map.tilesetForGid(raw);
  if (!tileset) return (raw & TmxLayer::kGidMask) ? "unknown" : "";
  return tileset->name + ":" + std::to_string((raw & TmxLayer::kGidMask) - tileset->firstGid) + ":" +
         std::to_string(raw >> 28);
}

// withClass: Tiled 1.8 predates the "class" attribute of later versions and
// drops it when it re-saves a map written by them.
std::string objectText(const TmxMap& map, const TmxObject& o, bool withClass) {
  std::ostringstream out;
  const TmxTileset* tileset = map.tilesetForGid(o.gid);
  out << o.id << " " << o.name << " " << (withClass ? o.type : "") << " " << o.shapeName() << " " << o.x << "," << o.y << " " << o.width
      << "x" << o.height << " r" << o.rotation << " v" << o.visible << " f" << o.flipFlags << " "
      << (tileset ? tileset->name + ":" + std::to_string(o.gid - tileset->firstGid) : "") << " '" << o.text.text << "'";
  for (Vec2 p : o.points) out << " " << p.x << "," << p.y;
  for (const auto& [key, value] : o.properties)
    if (withClass || key != "type") out << " " << key << "=" << value;
  return out.str();
}

// Every layer's tiles by map cell (empty cells left out), and every object.
std::vector<std::string> contents(const TmxMap& map, bool withClass = true) {
  std::vector<std::string> lines;
  for (const TmxLayer& layer : map.layers) {
    std::string row = layer.name + ":";
    for (int y = layer.y; y < layer.y + layer.height; ++y)
      for (int x = layer.x; x < layer.x + layer.width; ++x)
        if (std::string tile = tileAt(map, layer, x, y); !tile.empty())
          row += " " + std::to_string(x) + "," + std::to_string(y) + "=" + tile;
    lines.push_back(row);
  }
  for (const TmxObjectGroup& group : map.objectGroups)
    for (const TmxObject& object : group.objects) lines.push_back(group.name + ": " + objectText(map, object, withClass));
  return lines;
}

// ============================================================================
// Pictures: stage's software drawing against tmxrasterizer's
// ============================================================================

// The picture as RGB over black.
std::vector<int> overBlack(const uint8_t* rgba, int width, int height, int pitch) {
  std::vector<int> rgb;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgba + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) rgb.push_back(p[c] * p[3] / 255);
    }
  return rgb;
}

// The map drawn by stage into a picture of Tiled's size, the map's top-left
// corner at the picture's (the rasterizer grows its picture right and down to
// hold the layers' offsets).
std::vector<int> stageDrawing(const std::string& file, int width, int height) {
  std::unique_ptr<Renderer> renderer = Renderer::createSoftware(width, height);
  TileMap* map = TileMap::create(file);
  EXPECT_TRUE(map) << file;
  if (!map) return {};
  map->setPosition(0, height - map->getContentSize().height);
  RenderQueue queue;
  map->visit(queue, Affine::identity(), true);
  renderer->clear(Color(0, 0, 0, 0));
  renderer->render(queue);
  Image pixels = renderer->readPixels();
  return overBlack(pixels.data(), pixels.width(), pixels.height(), pixels.width() * 4);
}

class TiledPictureTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Files::shared().setAssetRoot(contenttest::fixtures());
    Files::shared().setContentScale(1);
  }
  void TearDown() override { contenttest::ContentFixture::emptyCaches(); }
};

}  // namespace

TEST_P(TiledPictureTest, StageDrawsTheMapAsTmxrasterizerDoes) {
  std::string name = GetParam();
  std::optional<DecodedImage> reference = ImageDecoder::load(mapsDir() + "reference/" + name + ".png");
  ASSERT_TRUE(reference);
  std::vector<int> expected = overBlack(reference->pixels, reference->width, reference->height, reference->pitch);
  std::vector<int> drawn = stageDrawing("maps/reference/" + name + ".tmx", reference->width, reference->height);
  ASSERT_EQ(drawn.size(), expected.size());
  // Blending rounds a little differently; a misplaced or wrongly flipped tile
  // changes whole blocks of pixels by far more.
  size_t off = 0;
  long total = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    int difference = std::abs(drawn[i] - expected[i]);
    total += difference;
    if (difference > 24) ++off;
  }
  EXPECT_LT(off, drawn.size() / 200) << name << ": " << off << " channels differ by more than 24";
  EXPECT_LT(static_cast<double>(total) / drawn.size(), 2.0) << name;
}

INSTANTIATE_TEST_SUITE_P(Maps, TiledPictureTest, ::testing::Values("raster-flips", "raster-groups"));

// ============================================================================
// Maps Tiled re-saved: the same tiles and objects
// ============================================================================

class TiledResavedTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TiledResavedTest, ReadsTheSameTilesAndObjectsAsTheOriginal) {
  std::string name = std::string(GetParam()) + ".tmx";
  std::shared_ptr<const TmxMap> original = TmxParser::load(mapsDir() + name);
  std::shared_ptr<const TmxMap> resaved = TmxParser::load(mapsDir() + "resaved/" + name);
  ASSERT_TRUE(original && resaved) << name;
  EXPECT_EQ(contents(*resaved, false), contents(*original, false));
  // Tiled keeps one layer format for a whole map: the one map-wide format it read.
  if (original->layers.size() == 1) {
    EXPECT_EQ(resaved->layers[0].encoding + resaved->layers[0].compression,
              original->layers[0].encoding + original->layers[0].compression);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, TiledResavedTest,
                         ::testing::Values("layer-csv", "layer-xml", "layer-base64", "layer-zlib", "layer-gzip",
                                           "layer-zstd", "external", "infinite", "features"));

// ============================================================================
// The generated maps, opened and re-saved by Tiled
// ============================================================================

namespace {

const char* const kGeneratedMaps[] = {
    "quenz/map/map1.tmx",        "quenz/map/map2.tmx",        "quenz/map/map3.tmx",        "quenz/map/map4.tmx",
    "quenz/scene/scene1bg.tmx",  "quenz/scene/scene2bg.tmx",  "quenz/scene/scene3bg.tmx",  "quenz/scene/scene4bg.tmx",
    "quenz/scene/scene5bg.tmx",  "quenz/scene/scene6bg.tmx",  "quenz/scene/scene1far.tmx", "quenz/scene/scene2far.tmx",
    "quenz/scene/scene3far.tmx", "quenz/scene/scene4far.tmx", "quenz/scene/scene1near.tmx", "quenz/scene/scene2near.tmx",
    "quenz/scene/scene3near.tmx", "quenz/scene/scene4near.tmx", "quenz/scene/gold5.tmx",    "quenz/scene/gold6.tmx",
    "quenz/scene/gold7.tmx"};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TiledOpensTest : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(TiledOpensTest, TiledOpensTheGeneratedMapWithoutAWordAndResavesTheSameMap) {
  if (std::system("command -v tiled >/dev/null 2>&1") != 0) GTEST_SKIP() << "Debian's tiled is not installed";
  contenttest::ScratchDir dir;
  std::filesystem::create_directories(dir.path() + "runtime");
  std::filesystem::permissions(dir.path() + "runtime", std::filesystem::perms::owner_all);
  std::string source = std::string(QUENZ_ASSET_ROOT) + "/" + GetParam();
  // Tiled writes the relative paths anew for the target's folder.
  std::string target = dir.path() + "resaved.tmx";
  std::string command = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + dir.path() + "runtime' tiled --export-map tmx '" +
                        source + "' '" + target + "' >'" + dir.path() + "out.txt' 2>&1";
  int status = std::system(command.c_str());
  std::string said = readFile(dir.path() + "out.txt");
  std::shared_ptr<const TmxMap> resaved = TmxParser::load(target);
  EXPECT_EQ(status, 0) << said;
  EXPECT_EQ(said, "");
  std::shared_ptr<const TmxMap> original = TmxParser::load(source);
  ASSERT_TRUE(original && resaved);
  EXPECT_TRUE(original->warnings.empty());
  EXPECT_EQ(contents(*resaved), contents(*original));
}

INSTANTIATE_TEST_SUITE_P(Generated, TiledOpensTest, ::testing::ValuesIn(kGeneratedMaps));
