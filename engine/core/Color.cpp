/*
 * Converts channels by scaling with 255; going to bytes, values are clamped first and then
 * rounded, so 1.2 gives 255 and 0.5 gives 128.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

uint8_t toByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

ColorF Color::toF() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color ColorF::to8() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

}  // namespace stage
