/*
 * Scales the target's x by the cosine of an angle that runs linearly with progress, computed
 * afresh from t on each update.
 */
#include "engine/actions/OrbitFlip.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace stage {
namespace {

// cos of an angle in degrees, exact at the quarter turns so edge-on is exactly 0.
float cosDegrees(float degrees) {
  // Cosine is even and repeats every 360 degrees, so -90 and 450 both fold to 90 and hit the exact
  // cases below.
  float turn = std::fmod(std::fabs(degrees), 360.0f);
  if (turn == 0) return 1;
  if (turn == 90 || turn == 270) return 0;
  if (turn == 180) return -1;
  return std::cos(turn * std::numbers::pi_v<float> / 180);
}

}  // namespace

OrbitFlip* OrbitFlip::create(float duration, float startAngle, float deltaAngle, float fullScaleX) {
  return autoreleased(new OrbitFlip(duration, startAngle, deltaAngle, fullScaleX));
}

OrbitFlip* OrbitFlip::clone() const { return create(getDuration(), startAngle_, deltaAngle_, fullScaleX_); }

OrbitFlip* OrbitFlip::reverse() const {
  // A flip from 270 by 90 reverses to one from 360 by -90.
  return create(getDuration(), startAngle_ + deltaAngle_, -deltaAngle_, fullScaleX_);
}

void OrbitFlip::update(float t) {
  if (target_) target_->setScaleX(fullScaleX_ * cosDegrees(startAngle_ + deltaAngle_ * t));
}

}  // namespace stage
