/*
 * Maps progress to a frame number and puts that frame on the sprite, which is touched only when
 * the number changes. startWithTarget finds the sprite and saves its present frame if the
 * animation wants it back, update picks frames through show, and stop lets go of both.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace stage {
namespace {

int effectiveLoops(const Animation& animation) {
  return animation.getLoops() < 0 ? Animate::kForeverLoops : animation.getLoops();
}

// Time steps sum with rounding; a frame that starts within this fraction of a
// unit counts as reached.
constexpr double kUnitEpsilon = 1e-4;

}  // namespace

Animate* Animate::create(Animation* animation) {
  if (!animation) {
    Log::line("Animate::create,error,no animation");
    return nullptr;
  }
  return autoreleased(new Animate(animation, effectiveLoops(*animation)));
}

Animate::Animate(Animation* animation, int loops)
    : IntervalAction(animation->getDuration() * static_cast<float>(loops)), animation_(animation), loops_(loops) {}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  originalFrame_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
  shown_ = -1;
}

void Animate::stop() {
  sprite_ = nullptr;
  originalFrame_ = Ref<SpriteFrame>();
  IntervalAction::stop();
}

void Animate::update(float t) {
  size_t count = animation_->getFrames().size();
  if (!sprite_ || count == 0) return;
  if (t >= 1 && originalFrame_) {
    sprite_->setSpriteFrame(originalFrame_.get());
    // No index counts as shown now, so a later update below 1 sets its frame again.
    shown_ = -1;
    return;
  }
  double units = static_cast<double>(count) * loops_;
  // With 4 frames and 2 loops there are 8 units: t = 0.625 gives unit 5, which is frame 5 % 4 = 1.
  // Negative progress counts as 0.
  auto unit = static_cast<long long>(std::floor(std::max(0.0, static_cast<double>(t)) * units + kUnitEpsilon));
  // At t = 1 the unit would be 8; held at 7 it stays on the last frame, 3, where 8 would wrap
  // round to frame 0.
  show(static_cast<size_t>(std::min(unit, static_cast<long long>(units) - 1) % static_cast<long long>(count)));
}

void Animate::show(size_t index) {
  if (static_cast<long long>(index) == shown_) return;
  shown_ = static_cast<long long>(index);
  sprite_->setSpriteFrame(animation_->getFrames()[index].get());
}

Animate* Animate::clone() const { return autoreleased(new Animate(animation_.get(), loops_)); }

Animate* Animate::reverse() const { return autoreleased(new Animate(animation_->reversed(), loops_)); }

}  // namespace stage
