#include "hosts/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

using quenz::FramePacer;

namespace {

constexpr double kPeriod = 1.0 / 60;

// Runs a simulated loop for seconds: each frame takes work seconds, and each
// wait sleeps as SDL_Delay does, whole milliseconds (rounded down) and then a
// little over. Returns the frames started.
int framesIn(double seconds, double work, double oversleep, double stallAt = -1, double stall = 0) {
  double now = 0;
  FramePacer pacer(now, kPeriod);
  int frames = 0;
  while (now < seconds) {
    ++frames;
    now += work;
    if (stallAt >= 0 && now >= stallAt) {
      now += stall;
      stallAt = -1;
    }
    double wait = pacer.waitAfterFrame(now);
    if (wait >= 0.001) now += std::floor(wait * 1000) / 1000 + oversleep;
  }
  return frames;
}

}  // namespace

TEST(FramePacer, HoldsSixtyFramesASecondWhateverTheSleepsRoundingAndWork) {
  for (double work : {0.0005, 0.002, 0.009, 0.0165})
    for (double oversleep : {0.0, 0.0001, 0.0008}) {
      SCOPED_TRACE(testing::Message() << "work " << work << " oversleep " << oversleep);
      EXPECT_NEAR(framesIn(10, work, oversleep), 600, 1);
    }
}

TEST(FramePacer, ASlowLoopRunsFlatOutAndAStallIsNotMadeUpWithARush) {
  EXPECT_NEAR(framesIn(1, 0.025, 0), 40, 1);
  // Half a second lost at 2 s: the 30 frames it should have held are not rushed.
  EXPECT_NEAR(framesIn(4, 0.002, 0.0001, 2, 0.5), 4 * 60 - 30, 2);
}
