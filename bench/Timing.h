#pragma once
// Timing helpers shared by the benchmark programs: fixed-iteration repetitions
// give one sample each (mean microseconds per iteration), and budgets report
// the median of the samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Runs fn once per iteration of state and appends microseconds per iteration to samples.
template <class Fn>
void timeLoop(benchmark::State& state, std::vector<double>& samples, Fn fn) {
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) fn();
  std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) samples.push_back(spent.count() / static_cast<double>(state.iterations()));
}

// Wall-clock seconds that one call of fn takes.
template <class Fn>
double secondsOf(Fn fn) {
  auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The middle value (0 for none).
inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
