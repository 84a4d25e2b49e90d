#pragma once
// Breaks one file of a generated tree at a time and asks whether a check names
// the fault: each fault replaces a piece of text (or removes the file), the
// check runs, and the file is put back before the next fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace assetgen {

struct TreeFault {
  const char* file;
  const char* from;  // replaced by `to`; empty: the file is removed
  const char* to;
  const char* reported;  // a piece of the problem line the check should print
};

inline std::string readTreeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Applies each fault under root in turn and expects problems() to name it.
inline void expectFaultsNamed(const std::filesystem::path& root, const std::vector<TreeFault>& faults,
                              const std::function<std::vector<std::string>()>& problems) {
  for (const TreeFault& fault : faults) {
    std::filesystem::path file = root / fault.file;
    std::string original = readTreeFile(file);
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
    bool named = std::any_of(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(fault.reported) != std::string::npos; });
    EXPECT_TRUE(named) << "expected \"" << fault.reported << "\"";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  }
}

}  // namespace assetgen
