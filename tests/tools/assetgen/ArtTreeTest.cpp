// The art part's output as the game reads it: every animation frame is in a
// sheet, the hero's rolls last as long as the jump's rise, the boss mouths lie
// inside their frames, and two runs write the same bytes.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/content/Files.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/SpriteSheet.h"
#include "engine/content/Textures.h"
#include "engine/platform/Renderer.h"
#include "tools/assetgen/art/ArtGenerator.h"
#include "tools/assetgen/art/ContactSheet.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the comparison of two runs needs. A file that
// cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of the first element with this tag, as in "1" for <loops>1</loops>, or "" when there is
// none. Elements with attributes or children do not match. The number conversions below throw on
// "", so a missing number ends the test with an exception.
std::string value(const std::string& document, const std::string& key) {
  std::smatch match;
  return std::regex_search(document, match, std::regex("<" + key + ">([^<]*)</" + key + ">")) ? match[1].str() : "";
}

// Draws the art once for the suite, as the tests only read the tree. What they write themselves
// goes to paths beside root_, never into it, because several tests walk the whole tree.
class ArtTreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test programs that run at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("quenz-art-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // The outcome is kept and asserted in a test, so the rest of the setup runs either way.
    ok_ = generateArt(AssetContext{root_, 2});
    stage::Files::shared().setContentScale(2);
    for (const char* sheet : {"quenz/quenzdata", "quenz/goddata", "quenz/bossdata", "ui/uires", "splash/splashres"}) {
      auto read = stage::SpriteSheet::parse(readFile(root_ / (std::string(sheet) + ".plist")), sheet);
      // A sheet that cannot be read is passed over here. Its frames are then missing from frames_
      // and turn up as failures in the tests that look for them.
      if (!read) continue;
      for (const auto& frame : read->frames) frames_.emplace(frame.name, frame);
    }
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  // Frame names of the animation described at folder/name/name.xml.
  static std::vector<std::string> animationFrames(const std::string& folder, const std::string& name) {
    std::string doc = readFile(root_ / folder / name / (name + ".xml"));
    std::vector<std::string> names;
    // The end number is included. Prefix role1_run, start 1, end 2 and postfix .png give
    // role1_run1.png and role1_run2.png.
    for (int n = std::stoi(value(doc, "start")); n <= std::stoi(value(doc, "end")); ++n) {
      names.push_back(value(doc, "prefix") + std::to_string(n) + value(doc, "postfix"));
    }
    return names;
  }
  static double animationSeconds(const std::string& folder, const std::string& name) {
    std::string doc = readFile(root_ / folder / name / (name + ".xml"));
    // Seconds per frame times loops times frames: 0.04 with 1 loop and 4 frames is 0.16. This
    // holds for a positive loop count only; the -1 of an endless animation would make it negative.
    return std::stod(value(doc, "frameTime")) * std::stoi(value(doc, "loops")) * animationFrames(folder, name).size();
  }

  static inline fs::path root_;
  static inline bool ok_ = false;
  // Frames of all five sheets by name. On a name that occurs twice, emplace keeps the first one.
  static inline std::map<std::string, stage::SheetFrame> frames_;
};

TEST_F(ArtTreeTest, EveryAnimationFrameIsInASheet) {
  ASSERT_TRUE(ok_);
  int animations = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    const fs::path& path = entry.path();
    // An animation is known by its file bearing the name of its folder, as in
    // role1_run/role1_run.xml. Other documents, such as ui/uitheme.xml, are passed over.
    if (path.extension() != ".xml" || path.parent_path().filename() != path.stem()) continue;
    // Two levels up, relative to the root: quenz/role/role1_run/role1_run.xml gives quenz/role,
    // the form animationFrames takes.
    std::string folder = fs::relative(path.parent_path().parent_path(), root_).string();
    for (const std::string& frame : animationFrames(folder, path.stem().string())) {
      EXPECT_TRUE(frames_.count(frame)) << folder << "/" << path.stem().string() << ": " << frame;
    }
    ++animations;
  }
  // The lower bound also keeps the test from passing on a tree in which the walk found nothing.
  EXPECT_GE(animations, 69);  // the 68 the game loads and the UI effect
}

TEST_F(ArtTreeTest, RollsLastAsLongAsTheRise) {
  // 29 frames at 60 a second, about 0.483 seconds. The tolerance of 0.02 is a little more than one
  // such frame.
  const double rise = 29.0 / 60;
  EXPECT_NEAR(animationSeconds("quenz/role", "role1_roll1") + animationSeconds("quenz/role", "role1_roll2") +
                  animationSeconds("quenz/role", "role1_roll3"),
              rise, 0.02);
  // Role 1 spreads its roll over three animations, roles 2 to 4 over two, so the sums have
  // different numbers of terms.
  for (int role = 2; role <= 4; ++role) {
    std::string prefix = "role" + std::to_string(role);
    EXPECT_NEAR(animationSeconds("quenz/role", prefix + "_roll1") + animationSeconds("quenz/role", prefix + "_roll2"),
                rise, 0.02)
        << role;
  }
}

TEST_F(ArtTreeTest, BossMouthsLieInsideEveryFrame) {
  // Mouth points are measured in the untrimmed picture, in points, and so are compared with
  // originalSize and not with the packed rectangle. For boss1, (131, 263) has to fit a frame such
  // as boss11.png of 270 x 300.
  const std::pair<const char*, stage::Vec2> mouths[] = {{"boss1", {131, 263}}, {"boss2", {122, 151}}};
  for (const auto& [name, mouth] : mouths) {
    for (const std::string& frame : animationFrames("quenz/anim", name)) {
      // Fatal, because at() below throws for a name that is not there.
      ASSERT_TRUE(frames_.count(frame)) << frame;
      EXPECT_LT(mouth.x, frames_.at(frame).originalSize.width) << frame;
      EXPECT_LT(mouth.y, frames_.at(frame).originalSize.height) << frame;
    }
  }
}

// The engine's own frame cache loads every sheet in the order the game does
// and sees the frames at their sizes in points.
TEST_F(ArtTreeTest, EngineFrameCacheLoadsTheSheets) {
  auto renderer = stage::Renderer::createSoftware(64, 64);
  // The cache is given paths relative to the asset root, so the root must be set before the first
  // sheet is loaded.
  stage::Files::shared().setAssetRoot(root_.string());
  stage::Files::shared().setContentScale(2);
  stage::SpriteFrames& cache = stage::SpriteFrames::shared();
  for (const char* sheet : {"quenz/quenzdata", "quenz/goddata", "quenz/bossdata", "ui/uires", "splash/splashres"}) {
    EXPECT_TRUE(cache.addSpriteFramesWithFile(std::string(sheet) + ".plist")) << sheet;
  }
  // Sizes in points: at scale 2, 64 x 80 stands for a picture of 128 x 160 pixels.
  const std::pair<const char*, stage::Size> sizes[] = {
      {"role1_run1.png", {64, 80}}, {"boss11.png", {270, 300}}, {"godrun1.png", {150, 170}},
      {"ui_bg_lt.png", {30, 30}},   {"gold1.png", {28, 28}},    {"roleproxy.png", {64, 80}}};
  for (const auto& [name, size] : sizes) {
    stage::SpriteFrame* frame = cache.getSpriteFrame(name);
    ASSERT_TRUE(frame) << name;
    EXPECT_EQ(frame->getOriginalSize(), size) << name;
  }
  // Compares identity, not content: the frame must use the very texture cached under the sheet's
  // path, so the picture is not held twice.
  EXPECT_EQ(cache.getSpriteFrame("role1_run1.png")->getTexture(), stage::Textures::shared().textureForKey("quenz/quenzdata.png"));
}

TEST_F(ArtTreeTest, TwoRunsWriteTheSameBytes) {
  // A sibling of root_, not a folder in it, or the walk below would meet the second tree as well.
  fs::path again = root_.string() + "-again";
  fs::remove_all(again);
  ASSERT_TRUE(generateArt(AssetContext{again, 2}));
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    // The same relative path in the second tree.
    fs::path twin = again / fs::relative(entry.path(), root_);
    ASSERT_TRUE(fs::exists(twin)) << twin;
    EXPECT_EQ(readFile(entry.path()), readFile(twin)) << entry.path();
    ++files;
  }
  // Makes sure the loop compared a full tree and did not pass on a nearly empty one.
  EXPECT_GT(files, 300);
  fs::remove_all(again);
}

TEST_F(ArtTreeTest, ContactSheetShowsTheWholeTree) {
  // Outside root_, so the picture does not become part of the tree it shows.
  fs::path out = root_.string() + "-contact.png";
  ASSERT_TRUE(writeContactSheet(root_, out));
  cairo_surface_t* sheet = cairo_image_surface_create_from_png(out.c_str());
  // On a failed read cairo returns a surface in an error state and not null, so the status is what
  // tells.
  ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
  // Hundreds of labelled cells and a strip per animation make a tall picture.
  EXPECT_GT(cairo_image_surface_get_height(sheet), 8000);
  cairo_surface_destroy(sheet);
  fs::remove(out);
  // A folder that does not exist must be reported as a failure and not give an empty picture.
  EXPECT_FALSE(writeContactSheet(root_ / "no-such-folder", out));
}

}  // namespace
}  // namespace assetgen
