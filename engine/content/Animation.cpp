/*
 * Builds a list of frames with its timing and loop count, and can copy it in reverse order.
 */
#include "engine/content/Animation.h"

namespace stage {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops) {
  auto* animation = new Animation();
  for (SpriteFrame* frame : frames) {
    // Null frames are skipped, so the animation may hold fewer than were passed in.
    if (frame) animation->frames_.emplace_back(frame);
  }
  animation->setDelayPerUnit(delayPerUnit);
  animation->setLoops(loops);
  animation->releaseLater();
  return animation;
}

Animation* Animation::reversed() const {
  std::vector<SpriteFrame*> frames;
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) frames.push_back(it->get());
  Animation* copy = create(frames, delayPerUnit_, loops_);
  // create() has no parameter for this flag, so it is carried over separately.
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

}  // namespace stage
