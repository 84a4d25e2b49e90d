#pragma once
// Plays an Animation on a Sprite: over loops x frames x delay seconds the
// sprite shows each frame in turn. A loop count of Animation::kLoopForever
// plays for about a million loops (longer than any run), so the action still
// has the finite duration sequences need. When the animation asks for it, the
// frame the sprite showed before comes back when play ends (at the end of the
// time line; stopping the action early leaves the frame it reached). The loop
// count and delay are read when the action is made. On a node that is not a
// Sprite it does nothing.
#include "engine/actions/IntervalAction.h"
#include "engine/content/Animation.h"
#include "engine/core/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace stage {

class Sprite;

class Animate : public IntervalAction {
 public:
  // Loops standing in for "forever".
  static constexpr int kForeverLoops = 1 << 20;

  // Queued for releaseLater(); null (one log line) for a null animation.
  static Animate* create(Animation* animation);

  Animation* getAnimation() const { return animation_.get(); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  // The frames backwards, same timing.
  Animate* reverse() const override;

 private:
  Animate(Animation* animation, int loops);
  void show(size_t index);

  Ref<Animation> animation_;
  int loops_;
  Sprite* sprite_ = nullptr;
  Ref<SpriteFrame> originalFrame_;
  long long shown_ = -1;
};

}  // namespace stage
