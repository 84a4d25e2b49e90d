// The audio part's checks over a copy of the generated sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/tools/assetgen/TreeFaults.h"
#include "tools/assetgen/check/AssetChecker.h"

namespace assetgen {
namespace {

// A new report per call, limited to the "audio" part, so the same tree can be checked before and
// after the damage.
std::vector<std::string> audioProblems(const std::filesystem::path& root) {
  CheckReport report;
  AssetChecker(root, {"audio"}).run(report);
  return report.lines();
}

TEST(CheckAudioTest, MissingAndShortSoundsAreNamed) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("assetgen-audio-" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // The test damages a copy, and the built assets stay as they are. The root has to exist first,
  // as copy creates only the last folder.
  std::filesystem::copy(std::filesystem::path(QUENZ_TEST_ASSETS) / "sound", root / "sound");
  EXPECT_EQ(audioProblems(root), std::vector<std::string>{});

  std::filesystem::remove(root / "sound/effect17.ogg");
  // Read completely before the next line opens the same file and truncates it.
  std::string track = readTreeFile(root / "sound/music1.ogg");
  // The first 8192 bytes keep the start of the stream, so the file still opens but plays too
  // short. The temporary stream closes at the end of the statement, before the check reads the
  // file.
  std::ofstream(root / "sound/music1.ogg", std::ios::binary | std::ios::trunc) << track.substr(0, 8192);
  std::vector<std::string> lines = audioProblems(root);
  auto names = [&](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(names("sound/effect17.ogg: missing"));
  EXPECT_TRUE(names("sound/music1.ogg: plays"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace assetgen
