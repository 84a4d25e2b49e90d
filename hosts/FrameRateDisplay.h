#pragma once
// The desktop window's frame rate, drawn over every scene at the left edge, a
// quarter of the window's height down (below the hero's portrait of a run and
// the menu's head), as "60 fps": the frames drawn in the last whole second. Shown from the start
// with --show-fps; toggle() (F3) shows or hides it.
#include "engine/core/Ref.h"
#include "engine/scene/TextLabel.h"

namespace quenz {

class FrameRateDisplay {
 public:
  explicit FrameRateDisplay(bool shown);
  ~FrameRateDisplay();
  void toggle();
  // Counts a frame drawn at seconds (a steady clock); the text changes once a second.
  void frameDrawn(double seconds);

 private:
  stage::Ref<stage::TextLabel> label_;
  double secondStart_ = -1;
  int frames_ = 0;
};

}  // namespace quenz
