#pragma once
// Tees every log line into <dir>/quenz.log for as long as it lives. Opening it
// rotates the logs of earlier runs (quenz.log.1 is the run before, up to
// kKeptRuns), so the directory holds the last few runs and never grows.
#include <cstdio>
#include <string>

namespace quenz {

class LogFile {
 public:
  static constexpr int kKeptRuns = 4;

  // dir ends with '/'; when the file cannot be opened the lines go to stdout only.
  explicit LogFile(const std::string& dir);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }

 private:
  static void rotate(const std::string& path);

  std::FILE* file_ = nullptr;
  int sinkId_ = 0;
};

}  // namespace quenz
