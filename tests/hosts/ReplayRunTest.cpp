// Replays end to end: every run of a role is saved and prints its summary line,
// playing the replay back prints the same line, the best run's ghost runs in the
// next run, and a replay that does not fit is refused with exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

std::string runLine(const std::string& out) {
  std::smatch match;
  static const std::regex line(R"(run: role=\d seed=\d+ distance=\d+ gold=\d+ frames=\d+)");
  return std::regex_search(out, match, line) ? match.str() : "";
}

// A few taps early in the run, then no input until life runs out.
std::string writeTaps(const TempDir& dir) {
  std::string path = dir.file("taps.txt");
  std::ofstream(path) << "300 down 640 400\n305 up 640 400\n420 down 900 300\n424 up 900 300\n"
                         "600 key Space\n700 down 200 200\n760 up 200 200\n";
  return path;
}

}  // namespace

TEST(ReplayRun, EachRolesRunPlaysBackToTheSameResult) {
  for (int role = 1; role <= 4; ++role) {
    TempDir dir;
    std::string data = dir.file("data");
    RunResult played = runQuenz({"--headless", "--window", "640x360", "--data", data, "--run", std::to_string(role),
                                 "--frames", "6000", "--script", writeTaps(dir)},
                                dir);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    std::string line = runLine(played.out);
    ASSERT_FALSE(line.empty()) << "role " << role << " run did not end: " << played.out;
    std::string best = data + "/replays/best-" + std::to_string(role) + ".replay";
    ASSERT_TRUE(std::filesystem::exists(best));
    EXPECT_LT(std::filesystem::file_size(best), 64u * 1024);
    RunResult replayed = runQuenz({"--headless", "--window", "640x360", "--replay", best}, dir);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(runLine(replayed.out), line) << "role " << role;
  }
}

TEST(ReplayRun, TheBestRunsGhostRunsInTheNextRun) {
  TempDir dir;
  std::string data = dir.file("data");
  std::vector<std::string> run = {"--headless", "--window", "640x360", "--data", data, "--run", "2", "--frames", "3000"};
  ASSERT_FALSE(runLine(runQuenz(run, dir).out).empty());
  run.back() = "700";
  run.insert(run.end(), {"--dump-tree", "700:" + dir.file("tree.json")});
  ASSERT_EQ(runQuenz(run, dir).exitCode, 0);
  std::string tree = readFile(dir.file("tree.json"));
  size_t ghost = tree.find("\"GhostRole\"");
  ASSERT_NE(ghost, std::string::npos) << "no ghost in the second run";
}

TEST(ReplayRun, AReplayThatDoesNotFitIsRefused) {
  TempDir dir;
  const std::pair<std::string, std::string> cases[] = {
      {"garbage", "not a replay"},
      {"quenz-replay 9 10\nxxxxxxxxxx", "version 9"},
      {"quenz-replay 1 5000\n\x78\x9c\x01\x02", "damaged"},
  };
  for (const auto& [bytes, reason] : cases) {
    std::ofstream(dir.file("bad.replay"), std::ios::binary) << bytes;
    RunResult result = runQuenz({"--headless", "--replay", dir.file("bad.replay")}, dir);
    EXPECT_EQ(result.exitCode, 2) << bytes;
    EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
  }
  RunResult missing = runQuenz({"--headless", "--replay", dir.file("none.replay")}, dir);
  EXPECT_EQ(missing.exitCode, 2);
}
