#pragma once
// A particle emitter node driven by a ParticleConfig: gravity mode (particles
// leave at an angle and speed and feel gravity, radial and tangential
// acceleration) or radius mode (particles spiral between two radii). It emits
// maxParticles / lifespan particles a second for the configured duration (-1:
// for ever) and, when auto-removal is on, leaves its parent once the last
// particle has died. Each system draws its variances from its own generator,
// seeded from the count of systems made so far, so a burst never shifts the
// game's lrand48() sequence and headless runs stay reproducible. Particles are
// drawn as textured quads (additive when the file's destination blend factor is
// ONE) straight into the render queue.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/ParticleConfig.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace stage {

class Texture;

class ParticleSystem : public Node {
 public:
  // Where emitted particles live: Free in the world (they stay where they were
  // born when the emitter moves), Relative in the emitter's parent, Grouped in
  // the emitter itself (they move with it).
  enum class PositionType { Free, Relative, Grouped };

  // A system for the particle file at path (parsed once and cached); null and one
  // log line when the file is missing or damaged or its texture cannot be had.
  // Queued for releaseLater(), like every created node.
  static ParticleSystem* create(const std::string& path);
  // A system for config drawing texture (which may be null: plain squares).
  static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
  ~ParticleSystem() override;

  const char* className() const override { return "ParticleSystem"; }
  // The particle file it was made from (empty when made from a config), for tree dumps.
  std::string debugLabel() const override { return source_; }
  const ParticleConfig& getConfig() const { return config_; }
  Texture* getTexture() const { return texture_.get(); }

  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  // When on, the system removes itself from its parent once it has finished.
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  // Restarts the generator from seed (tests; systems are seeded on creation).
  void setSeed(uint64_t seed) { random_ = seed; }

  // Still emitting (false once the duration has passed or stopSystem()).
  bool isActive() const { return active_; }
  // Not emitting and no particle alive.
  bool isFinished() const { return !active_ && particles_.empty(); }
  size_t getParticleCount() const { return particles_.size(); }
  // Stops emitting; live particles run out their lives.
  void stopSystem();
  // Kills every particle and starts emitting again from time zero.
  void resetSystem();

  void update(float dt) override;
  void draw(RenderQueue& queue, const Affine& transform) override;

 private:
  struct Particle {
    Vec2 pos, start, direction;
    ColorF color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };

  ParticleSystem(const ParticleConfig& config, Texture* texture);
  // A uniform number in [-1, 1) from the system's own generator.
  float random11();
  void emit(float dt);
  void addParticle();
  void initLooks(Particle& p);
  void initMotion(Particle& p);
  void advance(Particle& p, float dt);
  Vec2 drawPosition(const Particle& p, const Affine& inverseTransform) const;

  ParticleConfig config_;
  std::string source_;
  Ref<Texture> texture_;
  std::vector<Particle> particles_;
  PositionType positionType_ = PositionType::Free;
  bool autoRemoveOnFinish_ = false;
  bool active_ = true;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  uint64_t random_;
};

}  // namespace stage
