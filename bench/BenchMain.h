#pragma once
// The main() every benchmark program shares: run the benchmarks the command
// line selects with the engine's log silenced, then print the program's closing
// lines (figures first, its budget lines last, which ./quenz bench gathers).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

namespace bench {

// Runs the selected benchmarks, then report(); returns main()'s exit code.
template <class Report>
int runThenReport(int argc, char** argv, Report report) {
  stage::Log::setQuiet(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  report();
  return 0;
}

}  // namespace bench
