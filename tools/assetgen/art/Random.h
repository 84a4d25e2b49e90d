#pragma once
// A small seeded generator (xorshift) for scattering details in pictures: the
// same seed draws the same picture on every run and every machine.
#include <cstdint>

namespace assetgen {

class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  // A number in [0, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
  }
  // A number in [low, high).
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  uint32_t state_;
};

}  // namespace assetgen
