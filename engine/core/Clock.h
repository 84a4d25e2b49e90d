#pragma once
// The time of day the program reads: the system clock, or a source the host sets
// (a fixed start that advances with the simulated frames, for tests and for
// trying time-dependent features on any day).
#include <cstdint>
#include <functional>

namespace stage {

class Clock {
 public:
  // Seconds since the epoch, with a fraction.
  static double now();
  // The same split into whole seconds and microseconds.
  static void now(int64_t& seconds, int64_t& microseconds);
  // Makes now() answer source(); an empty function restores the system clock.
  static void setSource(std::function<double()> source);
};

}  // namespace stage
