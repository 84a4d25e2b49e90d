/*
 * Supplies the Tween hooks for position: the start is read from the node once, and each blended
 * value is written back as an absolute position.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace stage {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

Vec2 MoveBy::startValue(Node& target) const { return target.getPosition(); }

void MoveBy::apply(Node& target, Vec2 value) const { target.setPosition(value); }

}  // namespace stage
