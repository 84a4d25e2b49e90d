#pragma once
// A frame animation: sprite frames shown one after the other, delayPerUnit
// seconds each, played loops times (kLoopForever: without end), optionally
// going back to the frame the sprite showed before once play ends. Shared by
// the animation cache and the Animate actions made from it; changing the loops
// or the delay affects the Animate actions made afterwards.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"
#include "engine/scene/SpriteFrame.h"

namespace stage {

class Animation : public RefCounted {
 public:
  static constexpr int kLoopForever = -1;

  // Queued for releaseLater(); null frames are left out.
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops = 1);

  const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0 ? seconds : 0; }
  int getLoops() const { return loops_; }
  // Loop count: 1 plays once, kLoopForever (or any negative) plays without end.
  void setLoops(int loops) { loops_ = loops < 0 ? kLoopForever : loops; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  // One loop's time: frames x delay.
  float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
  // The same frames in the opposite order, with the same delay, loops and restore flag.
  Animation* reversed() const;

 private:
  Animation() = default;

  std::vector<Ref<SpriteFrame>> frames_;
  float delayPerUnit_ = 0;
  int loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace stage
