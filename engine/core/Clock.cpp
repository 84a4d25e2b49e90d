/*
 * Answers with the time from one process-wide replaceable function if it is set, otherwise from
 * gettimeofday; the split form goes through the same choice.
 */
#include "engine/core/Clock.h"

#include <sys/time.h>

#include <cmath>

namespace stage {
namespace {

std::function<double()>& source() {
  static std::function<double()> fn;
  return fn;
}

}  // namespace

double Clock::now() {
  if (source()) return source()();
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6;
}

void Clock::now(int64_t& seconds, int64_t& microseconds) {
  double t = now();
  // Rounding down keeps the microseconds non-negative even before the epoch: -0.25 gives -1 and
  // 750000.
  seconds = static_cast<int64_t>(std::floor(t));
  microseconds = static_cast<int64_t>((t - static_cast<double>(seconds)) * 1e6);
}

void Clock::setSource(std::function<double()> fn) { source() = std::move(fn); }

}  // namespace stage
