/*
 * Gives the tween its start value from the node's opacity and writes each tweened value back as a
 * whole number.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace stage {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

FadeTo* FadeTo::clone() const { return create(getDuration(), opacity_); }

float FadeTo::startValue(Node& target) const { return target.getOpacity(); }

// Overshooting curves may leave 0..255; the opacity is clamped.
void FadeTo::apply(Node& target, float value) const {
  // Clamped before the cast, since a value such as 260 would wrap to 4 in a uint8_t.
  target.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

}  // namespace stage
