/*
 * Keeps animations by name in one map built on first use; a null animation is ignored rather than
 * stored, so it cannot replace or clear an entry already there.
 */
#include "engine/content/Animations.h"

namespace stage {

Animations& Animations::shared() {
  static Animations cache;
  return cache;
}

void Animations::addAnimation(Animation* animation, const std::string& name) {
  if (animation) animations_[name] = animation;
}

Animation* Animations::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

void Animations::removeAnimation(const std::string& name) { animations_.erase(name); }

void Animations::removeAll() { animations_.clear(); }

}  // namespace stage
