#pragma once
// A 2D point or vector in points (y grows upwards).
#include <cmath>

namespace stage {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  float distance(Vec2 o) const { return (*this - o).length(); }
  // The unit vector in the same direction, or (0, 0) for the zero vector.
  Vec2 normalized() const {
    float len = length();
    return len > 0 ? *this / len : Vec2{};
  }
  // Component-wise linear interpolation: this at t = 0, o at t = 1.
  constexpr Vec2 lerp(Vec2 o, float t) const { return *this + (o - *this) * t; }
  // Rotated counter-clockwise by the given radians.
  Vec2 rotated(float radians) const {
    float c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
  // True when both components differ by at most epsilon.
  bool nearlyEquals(Vec2 o, float epsilon = 1e-4f) const {
    return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
  }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace stage
