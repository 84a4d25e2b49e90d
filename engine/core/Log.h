#pragma once
// Process-wide log: one line per call to standard output, flushed at once.
// Hosts may add a sink (the desktop host tees lines into quenz.log) and read how
// many lines counted as errors (a line holding "error" in any case).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Writes one line (a trailing newline is added) to stdout and every sink.
  static void line(std::string_view text);
  // printf-style convenience around line().
  static void format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
  // Adds a sink that receives every later line; returns its id for removeSink().
  static int addSink(Sink sink);
  static void removeSink(int id);
  // Lines so far that hold the word "error" in any case.
  static int errorCount();
  // Silences standard output (sinks still receive lines); used by benchmarks.
  static void setQuiet(bool quiet);
  // While held is set, the lines logged on the calling thread are appended to it
  // instead (a helper thread's lines, logged later with line() where they
  // belong); null ends it. Only line() and format() are thread-safe this way.
  static void holdLinesOnThisThread(std::vector<std::string>* held);
};

}  // namespace stage
