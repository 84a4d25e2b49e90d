/*
 * Sends a line to the calling thread's hold list if one is set; otherwise counts it, prints it and
 * passes it to the sinks. Counter, sinks and quiet flag form one process-wide state without a
 * lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace stage {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextSinkId = 1;
  int errors = 0;
  bool quiet = false;
};

// Not owned: the vector must outlive the hold.
thread_local std::vector<std::string>* tHeld = nullptr;

LogState& state() {
  static LogState s;
  return s;
}

// Matches inside longer words too, so "Errors: 0" counts as an error line.
bool holdsError(std::string_view text) {
  static constexpr std::string_view kWord = "error";
  auto it = std::search(text.begin(), text.end(), kWord.begin(), kWord.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != text.end();
}

}  // namespace

void Log::line(std::string_view text) {
  if (tHeld) {
    tHeld->emplace_back(text);
    return;
  }
  LogState& s = state();
  // Counted before the quiet test, so silenced runs still report their errors.
  if (holdsError(text)) ++s.errors;
  if (!s.quiet) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  for (auto& [id, sink] : s.sinks) sink(text);
}

void Log::holdLinesOnThisThread(std::vector<std::string>* held) { tHeld = held; }

void Log::format(const char* fmt, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, fmt);
  // Longer text is cut to 2047 characters plus the terminating zero.
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  line(buffer);
}

int Log::addSink(Sink sink) {
  LogState& s = state();
  s.sinks.emplace_back(s.nextSinkId, std::move(sink));
  return s.nextSinkId++;
}

void Log::removeSink(int id) {
  auto& sinks = state().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

int Log::errorCount() { return state().errors; }

void Log::setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace stage
