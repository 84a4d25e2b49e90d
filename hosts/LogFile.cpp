/*
 * Copies log lines to a fresh quenz.log while the object lives, after shifting the earlier logs up
 * one number.
 */
#include "hosts/LogFile.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace quenz {

LogFile::LogFile(const std::string& dir) {
  std::string path = dir + "quenz.log";
  rotate(path);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    stage::Log::format("LogFile::open,error,cannot write %s", path.c_str());
    return;
  }
  sinkId_ = stage::Log::addSink([file = file_](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    // Flushed per line so the last lines survive a crash.
    std::fflush(file);
  });
}

LogFile::~LogFile() {
  if (!file_) return;
  // Removed before fclose(), or a later line would go to a closed file.
  stage::Log::removeSink(sinkId_);
  std::fclose(file_);
}

// quenz.log.(n-1) -> quenz.log.n, ..., quenz.log -> quenz.log.1; the oldest drops out.
void LogFile::rotate(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path + "." + std::to_string(kKeptRuns - 1), ignored);
  // Runs from the highest number down, so no rename overwrites a log not yet moved.
  for (int n = kKeptRuns - 1; n > 1; --n)
    std::filesystem::rename(path + "." + std::to_string(n - 1), path + "." + std::to_string(n), ignored);
  std::filesystem::rename(path, path + ".1", ignored);
}

}  // namespace quenz
