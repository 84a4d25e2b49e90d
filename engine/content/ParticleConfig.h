#pragma once
// What a particle file (the Particle Designer property list) says about an
// emitter: counts, timing, angles, speeds, accelerations, sizes, colours and
// spins with their variances, the emitter type (gravity or radius), blending and
// the texture (a file name, or embedded image bytes). Every key of the format is
// read in both emitter modes (the other mode's keys are kept, unused). Lengths (sizes, speeds,
// accelerations, radii, source spread) are divided by the content scale, so the
// system works in points; angles stay in degrees, times in seconds.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace stage {

class PlistValue;

struct ParticleConfig {
  enum class Mode { Gravity = 0, Radius = 1 };
  // A finishParticleSize of -1 keeps each particle at its start size.
  static constexpr float kStartSizeEqualsFinishSize = -1;
  // A duration of -1 emits for ever.
  static constexpr float kDurationForever = -1;

  int maxParticles = 0;
  float duration = kDurationForever;
  float angle = 0, angleVariance = 0;
  float lifespan = 0, lifespanVariance = 0;
  float startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
  ColorF startColor, startColorVariance, finishColor, finishColorVariance;
  float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
  Vec2 sourcePosition, sourcePositionVariance;
  Mode mode = Mode::Gravity;
  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
  // Radius mode: particles spiral from maxRadius to minRadius around the emitter.
  float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  // OpenGL blend factors as the file gives them; a destination of 1 (ONE) is additive.
  int blendSource = 0x302, blendDestination = 0x303;
  std::string textureFileName;
  // The name the editor gave the emitter.
  std::string configName;
  // Particles turn to face where they go; y of the file grows downwards (1).
  bool rotationIsDir = false;
  int yCoordFlipped = 0;
  // Keys the format does not have, one warning each (also logged).
  std::vector<std::string> warnings;
  // The embedded image (PNG bytes, already base64-decoded and inflated), or empty.
  std::string textureImageBytes;
  // Every key that was present with the number read from it (in points where
  // scaled), in the order the reader asks for them; for the inspector.
  std::vector<std::pair<std::string, double>> valuesRead;

  bool isAdditive() const { return blendDestination == 1; }
  // The texture file to load for a list at listPath: textureFileName beside the
  // list when that file exists, else empty (use the embedded image).
  std::string textureFilePath(const std::string& listPath) const;
  // Particles per second: enough to keep maxParticles alive over one lifespan.
  float emissionRate() const { return maxParticles / lifespan; }

  // The emitter a property-list tree describes; nothing and one log line (naming
  // name) when it is damaged: no dictionary, no or absurd maxParticles, a
  // lifespan that is not positive, an unknown emitter type, a value that is not
  // finite, or embedded image data that does not decode.
  static std::optional<ParticleConfig> fromPlist(const PlistValue& root, float contentScale,
                                                 const std::string& name);
  // Parses the bytes as a property list, then as above.
  static std::optional<ParticleConfig> parse(std::string_view bytes, float contentScale, const std::string& name);
};

}  // namespace stage
