/*
 * Blends the colour as unclamped floats and turns it into bytes only when writing to the node.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace stage {
namespace {

// A shift can leave the byte range: 200 + 100 clamps to 255. Within it, 127.5 rounds to 128.
uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return autoreleased(new TintBy(duration, {float(deltaRed), float(deltaGreen), float(deltaBlue)}));
}

// Built directly because create() takes integer deltas, while this one is held as floats.
TintBy* TintBy::clone() const { return autoreleased(new TintBy(getDuration(), delta_)); }

TintBy* TintBy::reverse() const { return autoreleased(new TintBy(getDuration(), delta_ * -1)); }

TintRgb TintBy::startValue(Node& target) const {
  Color c = target.getColor();
  return {float(c.r), float(c.g), float(c.b)};
}

void TintBy::apply(Node& target, TintRgb value) const {
  // Alpha is read on each update, so a change made to it meanwhile is kept.
  target.setColor(Color(channel(value.r), channel(value.g), channel(value.b), target.getColor().a));
}

}  // namespace stage
