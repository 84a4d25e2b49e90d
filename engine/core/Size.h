/*
 * A plain value type whose arithmetic treats both sides alike and checks nothing, so a subtraction
 * may leave a negative side.
 */
#pragma once
// A width and height in points.
namespace stage {

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr Size operator+(Size o) const { return {width + o.width, height + o.height}; }
  constexpr Size operator-(Size o) const { return {width - o.width, height - o.height}; }
  constexpr bool operator==(const Size&) const = default;
  // One side at or below zero is enough: 5 by 0 is empty.
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace stage
