// The data part as a whole: the same bytes on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "tools/assetgen/data/DataGenerator.h"

namespace assetgen {
namespace {

std::map<std::string, std::string> readTree(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[std::filesystem::relative(entry.path(), root).string()] = bytes.str();
  }
  return files;
}

TEST(DataGeneratorTest, TwoRunsWriteTheSameBytes) {
  // Other checkouts may run this test at the same time: the folder is this process's own.
  std::filesystem::path base = std::filesystem::temp_directory_path() / ("assetgen-determinism-" + std::to_string(getpid()));
  std::filesystem::remove_all(base);
  ASSERT_TRUE(generateData({base / "a", 2}));
  ASSERT_TRUE(generateData({base / "b", 2}));
  std::map<std::string, std::string> first = readTree(base / "a");
  std::map<std::string, std::string> second = readTree(base / "b");
  EXPECT_GT(first.size(), 40u);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) EXPECT_TRUE(second[name] == bytes) << name << " differs";
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace assetgen
