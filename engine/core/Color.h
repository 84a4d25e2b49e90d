#pragma once
// 8-bit RGBA colour (Color) and its floating-point form (ColorF, 0..1 per channel).
#include <cstdint>

namespace stage {

struct ColorF;

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color() = default;
  constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr bool operator==(const Color&) const = default;
  ColorF toF() const;

  static constexpr Color white() { return {255, 255, 255, 255}; }
  static constexpr Color black() { return {0, 0, 0, 255}; }
};

struct ColorF {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr ColorF() = default;
  constexpr ColorF(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  constexpr bool operator==(const ColorF&) const = default;
  // Channels are clamped to 0..1 and rounded.
  Color to8() const;
};

}  // namespace stage
