/*
 * Simulates and draws short-lived textured quads from one configuration. Once per logic step
 * update() first emits, then ages and moves every particle, and last may take the finished node
 * out of its parent. addParticle() rolls all of a particle's random values at birth and turns them
 * into per-second rates, so advance() needs no further randomness. Positions are kept relative to
 * the emitter; draw() adds the shift that the position type asks for and passes quads to the
 * render queue without changing the particles.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ParticleConfigs.h"
#include "engine/core/Log.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Texture.h"

namespace stage {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

ColorF clamped(ColorF c) {
  auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

ColorF varied(ColorF base, ColorF variance, float r0, float r1, float r2, float r3) {
  return clamped({base.r + variance.r * r0, base.g + variance.g * r1, base.b + variance.b * r2,
                  base.a + variance.a * r3});
}

ColorF perSecond(ColorF from, ColorF to, float life) {
  return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// The product wraps modulo 2^64, and since the multiplier is odd, different counts cannot give the
// same seed. The seed depends on creation order: making one more system earlier changes those of
// all later ones.
uint64_t nextSystemSeed() {
  static uint64_t systemsMade = 0;
  return ++systemsMade * 0x9E3779B97F4A7C15ull;
}

}  // namespace

// ============================================================================
// Creation and control
// ============================================================================

ParticleSystem* ParticleSystem::create(const std::string& path) {
  const ParticleConfigs::Entry* entry = ParticleConfigs::shared().get(path);
  if (!entry) return nullptr;
  ParticleSystem* system = createWithConfig(entry->config, entry->texture.get());
  system->source_ = path;
  return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
  auto* system = new ParticleSystem(config, texture);
  system->releaseLater();
  return system;
}

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture* texture)
    : config_(config), texture_(texture), random_(nextSystemSeed()) {
  setAnchorPoint({0.5f, 0.5f});
  // Only the initial reservation is capped at 4096; a larger maxParticles still holds, and the
  // vector then grows as needed.
  particles_.reserve(std::min(config_.maxParticles, 4096));
  scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

// The generator is not rewound, so a restarted burst differs from the previous one unless
// setSeed() is called too.
void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
}

float ParticleSystem::random11() {
  uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);  // splitmix64
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits, 0 to 2^24 - 1, fit a float exactly. Divided by 2^23 they span 0 to just under
  // 2, so the result can be -1 but never 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1 << 23) - 1;
}

// ============================================================================
// Emission and simulation
// ============================================================================

void ParticleSystem::update(float dt) {
  // Emitting comes before the loop, so a newborn particle is aged and moved by the full dt in the
  // same step.
  if (active_) emit(dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive > 0) {
      advance(p, dt);
      ++i;
    } else {
      // The last particle takes the freed slot, so i stays put and that particle still gets its
      // turn in this step.
      p = particles_.back();  // order among particles does not matter
      particles_.pop_back();
    }
  }
  if (isFinished() && autoRemoveOnFinish_ && getParent()) {
    retain();  // the parent may hold the last reference; outlive this call
    removeFromParent(true);
    releaseLater();
  }
}

void ParticleSystem::emit(float dt) {
  float interval = 1 / config_.emissionRate();
  // Time is not saved up while the system is full; otherwise a freed slot would be followed by a
  // burst of overdue particles. With an interval of 0.02 and a dt of 0.05, two particles are born
  // and 0.01 carries over to the next step.
  if (particles_.size() < static_cast<size_t>(config_.maxParticles)) emitCounter_ += dt;
  while (particles_.size() < static_cast<size_t>(config_.maxParticles) && emitCounter_ >= interval) {
    addParticle();
    emitCounter_ -= interval;
  }
  elapsed_ += dt;
  if (config_.duration != ParticleConfig::kDurationForever && elapsed_ >= config_.duration) stopSystem();
}

void ParticleSystem::addParticle() {
  Particle p;
  // Must be set before initLooks() and initMotion(), which divide by it. The floor of 0.001 keeps
  // a large variance from making it zero or negative.
  p.timeToLive = std::max(0.001f, config_.lifespan + config_.lifespanVariance * random11());
  p.pos = {config_.sourcePositionVariance.x * random11(), config_.sourcePositionVariance.y * random11()};
  // start records the birth place in world space or in the parent's space. Grouped particles leave
  // it alone, as drawPosition() does not read it for them.
  if (positionType_ == PositionType::Free) p.start = convertToWorldSpace({0, 0});
  else if (positionType_ == PositionType::Relative) p.start = getPosition();
  initLooks(p);
  initMotion(p);
  particles_.push_back(p);
}

void ParticleSystem::initLooks(Particle& p) {
  const ParticleConfig& c = config_;
  ColorF start = varied(c.startColor, c.startColorVariance, random11(), random11(), random11(), random11());
  ColorF finish = varied(c.finishColor, c.finishColorVariance, random11(), random11(), random11(), random11());
  p.color = start;
  p.deltaColor = perSecond(start, finish, p.timeToLive);
  p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
  // With the sentinel the size stays constant: the rate becomes 0 and finishSizeVariance is
  // ignored. Otherwise, going from 10 to 30 over a 2 second life gives 10 per second.
  float finishSize = c.finishSize == ParticleConfig::kStartSizeEqualsFinishSize
                         ? p.size
                         : std::max(0.0f, c.finishSize + c.finishSizeVariance * random11());
  p.deltaSize = (finishSize - p.size) / p.timeToLive;
  p.rotation = c.rotationStart + c.rotationStartVariance * random11();
  float endRotation = c.rotationEnd + c.rotationEndVariance * random11();
  p.deltaRotation = (endRotation - p.rotation) / p.timeToLive;
}

void ParticleSystem::initMotion(Particle& p) {
  const ParticleConfig& c = config_;
  float angle = (c.angle + c.angleVariance * random11()) * kDegToRad;
  if (c.mode == ParticleConfig::Mode::Gravity) {
    float speed = c.speed + c.speedVariance * random11();
    p.direction = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * random11();
    p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * random11();
  } else {
    float startRadius = c.maxRadius + c.maxRadiusVariance * random11();
    float endRadius = c.minRadius + c.minRadiusVariance * random11();
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / p.timeToLive;
    p.angle = angle;
    // Holds radians per second despite its name, matching p.angle.
    p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random11()) * kDegToRad;
  }
}

void ParticleSystem::advance(Particle& p, float dt) {
  if (config_.mode == ParticleConfig::Mode::Gravity) {
    Vec2 radial = p.pos.normalized();
    // The radial direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    Vec2 tangential{-radial.y, radial.x};
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    // direction is the velocity, not a unit vector; it is updated first, so the move below already
    // uses the new speed.
    p.direction += accel * dt;
    p.pos += p.direction * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // The position is rebuilt from angle and radius, replacing the random source offset given at
    // birth. The minus signs put angle 0 on the left: radius 50 gives (-50, 0).
    p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  p.color = clamped({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                     p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

// ============================================================================
// Drawing
// ============================================================================

Vec2 ParticleSystem::drawPosition(const Particle& p, const Affine& inverseTransform) const {
  switch (positionType_) {
    // The birth place is fixed in the world; the flight is in the emitter's own
    // units, so a scaled run scales its bursts too.
    case PositionType::Free: return inverseTransform.apply(p.start) + p.pos;
    // Takes back the emitter's own movement since birth: born at x 100 with the emitter now at
    // 130, the particle is drawn 30 to the left of its flight position.
    case PositionType::Relative: return p.start + p.pos - getPosition();
    case PositionType::Grouped: break;
  }
  return p.pos;
}

void ParticleSystem::draw(RenderQueue& queue, const Affine& transform) {
  if (particles_.empty()) return;
  // draw() applies transform to every corner, so the world birth place must first go through its
  // inverse. The other position types never read this value.
  Affine inverse = positionType_ == PositionType::Free ? transform.inverted() : Affine{};
  BlendMode blend = config_.isAdditive() ? BlendMode::Additive : BlendMode::Alpha;
  ColorF tint = getDisplayedColor().toF();
  tint.a = getDisplayedOpacity() / 255.0f;
  static constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
  // v is 1 at the lower corners and 0 at the upper ones, because y runs upwards here while v runs
  // down the texture.
  static constexpr float kU[4] = {0, 1, 0, 1}, kV[4] = {1, 1, 0, 0};
  for (const Particle& p : particles_) {
    Vec2 center = drawPosition(p, inverse);
    Color color = ColorF{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a}.to8();
    float radians = -p.rotation * kDegToRad;  // clockwise degrees
    RenderQueue::Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 corner = transform.apply(center + (kCorners[i] * p.size).rotated(radians));
      quad[i] = {corner.x, corner.y, color, kU[i], kV[i]};
    }
    queue.addQuadIfSeen(texture_.get(), blend, quad);
  }
}

}  // namespace stage
