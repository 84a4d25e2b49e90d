// The art part's checks: a freshly drawn art tree passes them, and each fault
// that would break the game is named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "tests/tools/assetgen/TreeFaults.h"
#include "tools/assetgen/art/ArtGenerator.h"
#include "tools/assetgen/check/AssetChecker.h"

namespace assetgen {
namespace {

// One tree is drawn for the whole suite, since drawing is the slow part. Both tests therefore work
// on the same root_.
class CheckArtTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = std::filesystem::temp_directory_path() / ("assetgen-art-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    ASSERT_TRUE(generateArt({root_, 2}));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

  // Runs only the checks of the "art" part on the tree as it is now, with a new report each time,
  // so nothing carries over between calls.
  static std::vector<std::string> problems() {
    CheckReport report;
    AssetChecker(root_, {"art"}).run(report);
    return report.lines();
  }

  static std::filesystem::path root_;
};

std::filesystem::path CheckArtTest::root_;

// The baseline for the faults below: with no lines on a fresh tree, a line that appears later
// comes from the fault.
TEST_F(CheckArtTest, FreshArtPasses) { EXPECT_EQ(problems(), std::vector<std::string>{}); }

TEST_F(CheckArtTest, EachFaultIsNamed) {
  // Each row holds a file, the text to find, its replacement and a part of the expected message.
  // Rows with two empty texts stand for a file that is gone. The loss may be reported elsewhere:
  // without bossdata.plist it is boss1.xml whose frames have no sheet.
  std::vector<TreeFault> faults = {
      {"quenz/role/role1_run/role1_run.xml", "<prefix>role1_run<", "<prefix>role9_run<",
       "role1_run.xml: frame role9_run1.png is in no sheet loaded before it"},
      {"quenz/role/role1_roll1/role1_roll1.xml", "<loops>1<", "<loops>9<", "role1_roll1: the rolls last"},
      {"quenz/item/gold/gold.xml", "<loops>-1<", "<loops>1<", "gold.xml: this animation loops for ever"},
      {"ui/uitheme.xml", "<theme name=\"chinese\">\n    <others></others>", "<theme name=\"chinese\">",
       "theme \"chinese\" has no \"others\" element"},
      {"ui/uitheme.xml", ">ui_startgame.png<", ">nothing.png<", "entry startgame: names nothing.png"},
      {"quenz/title/title11.png", "", "", "quenz/title/title11.png: missing"},
      {"quenz/bossdata.plist", "", "", "quenz/anim/boss1/boss1.xml: frame"},
  };
  expectFaultsNamed(root_, faults, problems);
}

}  // namespace
}  // namespace assetgen
