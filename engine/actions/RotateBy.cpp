/*
 * Reads the node's rotation when the tween starts and writes each blended angle back as an
 * absolute rotation; the reverse negates the angle, not the recorded start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace stage {

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

RotateBy* RotateBy::clone() const { return create(getDuration(), degrees_); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -degrees_); }

float RotateBy::startValue(Node& target) const { return target.getRotation(); }

void RotateBy::apply(Node& target, float value) const { target.setRotation(value); }

}  // namespace stage
