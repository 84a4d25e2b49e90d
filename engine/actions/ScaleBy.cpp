/*
 * Blends the x and y scales as a pair, read from the node at the start and written back axis by
 * axis.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace stage {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return autoreleased(new ScaleBy(duration, {factorX, factorY}));
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), factors_.x, factors_.y); }

ScaleBy* ScaleBy::reverse() const {
  if (factors_.x == 0 || factors_.y == 0) return nullptr;
  // Factors 2 and 4 reverse to 0.5 and 0.25; the test above keeps zero out of these divisions.
  return create(getDuration(), 1 / factors_.x, 1 / factors_.y);
}

Vec2 ScaleBy::startValue(Node& target) const { return {target.getScaleX(), target.getScaleY()}; }

void ScaleBy::apply(Node& target, Vec2 value) const {
  target.setScaleX(value.x);
  target.setScaleY(value.y);
}

}  // namespace stage
