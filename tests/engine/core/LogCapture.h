#pragma once
// Collects the log lines written while it lives, for tests that check what was logged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
 public:
  LogCapture() : id_(stage::Log::addSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { stage::Log::removeSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  int id_;
};
