// The art part's checks: a freshly drawn art tree passes them, and each fault
// that would break the game is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tools/assetgen/art/ArtGenerator.h"
#include "tools/assetgen/check/AssetChecker.h"

namespace assetgen {
namespace {

class CheckArtTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = std::filesystem::temp_directory_path() / ("assetgen-art-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    ASSERT_TRUE(generateArt({root_, 2}));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

  static std::vector<std::string> problems() {
    CheckReport report;
    AssetChecker(root_, {"art"}).run(report);
    return report.lines();
  }

  static std::filesystem::path root_;
};

std::filesystem::path CheckArtTest::root_;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(CheckArtTest, FreshArtPasses) { EXPECT_EQ(problems(), std::vector<std::string>{}); }

TEST_F(CheckArtTest, EachFaultIsNamed) {
  struct Fault {
    const char* file;
    const char* from;  // replaced by `to`; empty: the file is removed
    const char* to;
    const char* reported;
  } faults[] = {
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
  for (const Fault& fault : faults) {
    std::filesystem::path file = root_ / fault.file;
    std::string original = readFile(file);
    if (*fault.from) {
      size_t at = original.find(fault.from);
      ASSERT_NE(at, std::string::npos) << fault.file << ": " << fault.from;
      std::string changed = original;
      changed.replace(at, std::strlen(fault.from), fault.to);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
    } else {
      std::filesystem::remove(file);
    }
    std::vector<std::string> lines = problems();
    bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(fault.reported) != std::string::npos; });
    EXPECT_TRUE(named) << "expected \"" << fault.reported << "\"";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  }
}

}  // namespace
}  // namespace assetgen
