// The generated documents and the checks that guard them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/content/Files.h"
#include "tools/assetgen/check/DocumentCheck.h"
#include "tools/assetgen/data/ConfigDocuments.h"

namespace assetgen {
namespace {

// Writes the documents anew for each test, not once per suite, because the tests change them in
// place.
class DataDocumentsTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("assetgen-docs-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    ASSERT_TRUE(ConfigDocuments::write({root_, 2}));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Replaces the first occurrence only. The text must be there, or a case would quietly test an
  // unchanged file. The assertion leaves just this function, not the calling test.
  void replaceIn(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(root_ / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    // The temporary stream closes at the end of the statement, so the checks that follow read the
    // new text.
    std::ofstream(root_ / file, std::ios::trunc) << bytes;
  }

  std::vector<std::string> documentProblems() {
    CheckReport report;
    // Set on each call, as the root is shared by the process and the checks read through it.
    stage::Files::shared().setAssetRoot(root_.string());
    DocumentCheck check(report);
    // The three checks add to one report, so a test sees the problems of all documents together.
    check.settings();
    check.strings();
    check.soundTable();
    return report.lines();
  }

  std::filesystem::path root_;
};

// Looks for a part of a line, so the expected texts need not repeat the full message.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_F(DataDocumentsTest, WrittenDocumentsPassTheirChecks) {
  EXPECT_EQ(documentProblems(), std::vector<std::string>{});
}

TEST_F(DataDocumentsTest, ChecksNameWhatIsWrongInEachDocument) {
  // A case is one replacement in one file, and a part of the message it must cause.
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* reported;
  } cases[] = {
      {"sound/sound.xml", "num=\"17\"", "num=\"5\"", "no sound 17"},
      {"ui/lang/lang.xml", "<lang name=\"english\">", "<lang name=\"inglés\">", "not \"english\""},
      {"ui/lang/lang.xml", ">哎哟!<", "> 哎哟!<", "text 54 (chinese): has blanks"},
      {"Setting.xml", "english|chinese", "english|klingon", "unknown language \"klingon\""},
      {"Setting.xml", "<maxmap>4", "<maxmap>0", "not a range"},
  };
  for (const Case& c : cases) {
    // Called by hand to write clean documents before each case. Otherwise the faults would add up,
    // and a later case could pass or fail because of an earlier one.
    SetUp();
    replaceIn(c.file, c.from, c.to);
    EXPECT_TRUE(mentions(documentProblems(), c.reported)) << c.reported;
  }
}

}  // namespace
}  // namespace assetgen
