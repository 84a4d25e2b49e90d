/*
 * Opens one LogFile after another in the same folder and checks that each start shifts the older
 * logs up by one number and drops the oldest.
 */
#include "hosts/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

using quenz::LogFile;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(LogFile, KeepsTheLinesOfTheLastFewRuns) {
  TempDir dir;
  // Two runs more than are kept, so that old logs really have to be dropped.
  const int runs = LogFile::kKeptRuns + 2;
  for (int run = 1; run <= runs; ++run) {
    LogFile log(dir.path() + "/");
    ASSERT_TRUE(log.isOpen());
    stage::Log::format("run %d", run);
  }
  // The last LogFile is already destroyed, so this line must not reach quenz.log.
  stage::Log::line("after the last run");
  EXPECT_EQ(readFile(dir.file("quenz.log")), "run " + std::to_string(runs) + "\n");
  for (int back = 1; back < LogFile::kKeptRuns; ++back)
    EXPECT_EQ(readFile(dir.file("quenz.log." + std::to_string(back))), "run " + std::to_string(runs - back) + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("quenz.log." + std::to_string(LogFile::kKeptRuns))));
}
