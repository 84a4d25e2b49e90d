// The generated data part read back through the engine's loaders, and the
// checks that guard it catching what would break the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/TmxParser.h"
#include "tests/tools/assetgen/TreeFaults.h"
#include "tools/assetgen/check/AssetChecker.h"
#include "tools/assetgen/data/DataGenerator.h"
#include "tools/assetgen/data/RunMapBuilder.h"
#include "tools/assetgen/data/TiledMapFile.h"

namespace assetgen {
namespace {

// Removes what an earlier process with the same id may have left, and returns the path without
// creating the folder.
std::filesystem::path scratch(const char* name) {
  // Test cases run as parallel processes: each gets its own folder.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("assetgen-" + std::string(name) + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(path);
  return path;
}

// Rebuilds the picture of one layer from what the engine reads: the gids and the
// tileset image cut by the tileset's own margin, spacing and columns.
std::vector<uint32_t> rebuildLayer(const stage::TmxMap& map, const stage::TmxLayer& layer, int scale) {
  // Only the first tileset is used, so the gids of the layer must all belong to it.
  const stage::TmxTileset& tileset = map.tilesets.front();
  std::optional<stage::DecodedImage> image = stage::ImageDecoder::load(tileset.imagePath);
  EXPECT_TRUE(image) << tileset.imagePath;
  // The fatal assertions need a function returning void, so the failure is recorded above and an
  // empty picture returned, which also fails the caller's comparison.
  if (!image) return {};
  // The engine gives sizes in points and the image is in pixels: a tile of 32 points is 64 pixels
  // at scale 2. Margin and spacing are scaled in the same way.
  int tile = static_cast<int>(map.tileSize.width * scale);
  int margin = static_cast<int>(tileset.margin * scale), spacing = static_cast<int>(tileset.spacing * scale);
  // Starts fully transparent, which is what cells without a tile keep.
  std::vector<uint32_t> pixels(static_cast<size_t>(map.width * tile) * map.height * tile, 0);
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      // The high bits of a gid are flags, so they are masked off before it is used as a number.
      // What remains is 0 for an empty cell.
      uint32_t gid = layer.gidAt(column, row) & stage::TmxLayer::kGidMask;
      if (!gid) continue;
      int index = static_cast<int>(gid) - tileset.firstGid;
      // Each tile takes its own size plus the spacing. With margin 2, spacing 4, tile 64 and 10
      // columns, index 13 is column 3 of row 1: left 2 + 3 x 68 = 206 and top 2 + 68 = 70.
      int left = margin + (index % tileset.columns) * (tile + spacing);
      int top = margin + (index / tileset.columns) * (tile + spacing);
      for (int y = 0; y < tile; ++y) {
        for (int x = 0; x < tile; ++x) {
          const uint8_t* rgba = image->at(left + x, top + y);
          // One row of the result is map.width * tile pixels long: full rows above first, then the
          // pixels to the left.
          uint32_t& out = pixels[static_cast<size_t>(row * tile + y) * map.width * tile + column * tile + x];
          // The decoder gives bytes in the order R, G, B, A. They are packed as ARGB to match
          // paintedPixels.
          out = (uint32_t{rgba[3]} << 24) | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
        }
      }
    }
  }
  return pixels;
}

// The ARGB pixels of a painted layer, unpremultiplied like a decoded PNG.
std::vector<uint32_t> paintedPixels(const Canvas& canvas) {
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p;
      // Copies the four bytes as one native-endian word, which is how cairo stores ARGB32, without
      // reading through a cast pointer.
      std::memcpy(&p, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
      uint32_t a = p >> 24;
      // Cairo stores colours multiplied by alpha. This divides it out again, and a / 2 rounds to
      // nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      auto channel = [&](int shift) { return a ? (((p >> shift) & 0xff) * 255 + a / 2) / a : 0u; };
      // A fully transparent pixel becomes 0 whatever its colour, the same value rebuildLayer
      // leaves in empty cells.
      pixels.push_back(a ? (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0) : 0);
    }
  }
  return pixels;
}

TEST(DataCheckTest, EngineReadsEveryRunMapBackPixelForPixel) {
  // Maps 1 to 4 between them use CSV, zlib and gzip layers and an external tileset.
  std::filesystem::path root = scratch("readback");
  // def.path is relative, so the engine needs the root before the first load, and the scale
  // because it converts sizes to points.
  stage::Files::shared().setAssetRoot(root.string());
  stage::Files::shared().setContentScale(2);
  for (int scene = 1; scene <= RunMapBuilder::kScenes; ++scene) {
    TiledMapDef def = RunMapBuilder::define(scene, 2);
    ASSERT_TRUE(TiledMapFile::write({root, 2}, def));
    std::shared_ptr<const stage::TmxMap> map = stage::TmxParser::load(def.path);
    ASSERT_TRUE(map) << def.path;
    // Fatal, as the loop below uses one index for both lists of layers.
    ASSERT_EQ(map->layers.size(), def.layers.size());
    for (size_t i = 0; i < def.layers.size(); ++i) {
      // Compared inside EXPECT_TRUE so that a difference does not print two whole pictures.
      EXPECT_TRUE(rebuildLayer(*map, map->layers[i], 2) == paintedPixels(def.layers[i].picture))
          << def.path << " layer " << def.layers[i].name;
    }
  }
  std::filesystem::remove_all(root);
}

// Generates the data part once and runs the checks on it, first clean and then with one fault
// after another from the table.
class DataCheckFaultTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = scratch("faults");
    ASSERT_TRUE(generateData({root_, 2}));
    // Records in the tree the same scale of 2 that the data was generated with.
    std::ofstream(root_ / "content-scale") << "2";
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

  // Each call checks the files as they are at that moment and starts with an empty report.
  static std::vector<std::string> problems() {
    CheckReport report;
    AssetChecker(root_, {"data"}).run(report);
    return report.lines();
  }

  static std::filesystem::path root_;
};

std::filesystem::path DataCheckFaultTest::root_;

TEST_F(DataCheckFaultTest, CleanTreePasses) { EXPECT_EQ(problems(), std::vector<std::string>{}); }

TEST_F(DataCheckFaultTest, EachFaultIsNamed) {
  // Rows are file, text to find, replacement and expected message, with empty texts for a missing
  // file. In map3 a width of 50 tiles of 32 points gives the 1600 in the message. A lost font
  // picture is reported under the .fnt that needs it.
  std::vector<TreeFault> faults = {
      {"quenz/map/map1.tmx", "<objectgroup name=\"ground\"", "<objectgroup name=\"floor\"", "quenz/map/map1.tmx: object group \"ground\""},
      {"quenz/map/map3.tmx", "width=\"60\"", "width=\"50\"", "quenz/map/map3.tmx: is 1600 x 640 points"},
      {"quenz/scene/gold6.tmx", "name=\"gold3\"", "name=\"gold4\"", "gold6.tmx: no object group \"gold3\""},
      {"quenz/scene/gold7.tmx", "x=\"570\" y=\"800\"", "x=\"570\" y=\"20\"", "gold7.tmx: a coin of \"gold1\" at"},
      {"quenz/scene/scene2far.tmx", "", "", "quenz/scene/scene2far.tmx: missing"},
      {"fonts/uifontsmall.png", "", "", "fonts/uifontsmall.fnt: missing, damaged"},
      {"fonts/uifontintro.fnt", "char id=22826 ", "char id=1 ", "fonts/uifontintro.fnt: lacks"},
      {"quenz/pstar.plist", "<key>duration</key>\n    <real>0.2</real>", "<key>duration</key><integer>-1</integer>",
       "quenz/pstar.plist: does not end by itself"},
  };
  expectFaultsNamed(root_, faults, problems);
}

}  // namespace
}  // namespace assetgen
