#pragma once
// Holds the desktop loop to a frame rate (60 a second) when present() does not
// wait for vsync. Frames are due on a fixed schedule, one period apart, and each
// wait runs to the next due time, so a sleep that ends early or late is made up
// by the next one and the rate is exact on average; sleeping the rest of each
// frame from its own start instead loses the sleep's rounding every frame. A
// loop that falls more than a period behind (a slow frame, the background)
// starts the schedule over rather than rushing frames to catch up.
namespace quenz {

class FramePacer {
 public:
  // A schedule whose first frame is due at start (seconds of a steady clock).
  FramePacer(double start, double periodSeconds);
  // The seconds to wait, at now after a frame, before the next one starts.
  double waitAfterFrame(double now);

 private:
  double period_;
  double due_;
};

}  // namespace quenz
