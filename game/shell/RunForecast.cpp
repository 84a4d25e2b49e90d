/*
 * Keeps one picture of the actors around the hero and plays the hero's possible courses against
 * it. observe() has to come first: it rebuilds the picture and gives each actor a straight-line
 * speed by comparing its centre with the one from the call before. play() shifts copies of the
 * boxes and changes nothing, so shouldJumpNow() can try many waits on the same picture and compare
 * their scores. Course positions are offsets from where the hero stands when the forecast starts.
 */
#include "game/shell/RunForecast.h"

#include <cmath>

#include "game/actors/AttackNpcMoveRole.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BossNpcMoveRole.h"
#include "game/actors/MapDropSprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/NormalNpcMoveRole.h"
#include "game/actors/RollMoveSprite.h"
#include "game/actors/SkillFloatSprite.h"
#include "game/world/BasMoveController.h"

namespace {

constexpr float kStepSeconds = 1.0f / 60;
// A box that moved faster than this between two looks was placed anew, not moving.
constexpr float kFastestActor = 3000;
// Later jumps are tried at waits of 6, 12 and so on up to 84 frames, which makes 14 courses
// besides jumping now and not jumping.
constexpr int kWaitStep = 6;
constexpr int kHitPenalty = 100000;
constexpr int kStompValue = 8;
constexpr int kPickupValue = 30;

template <class T>
bool isAlive(T* enemy) {
  return enemy->isValid() && !enemy->isDie();
}

stage::Rect movedBy(const stage::Rect& box, stage::Vec2 by) { return stage::Rect(box.origin + by, box.size); }

// The hero's course: on the ground until it jumps, then the controller's
// ballistic fall (the gravity grows every frame) until it is back on the ground.
struct Course {
  int waitFrames;
  float x = 0, y = 0, vy = 0, gravity = 0;
  bool airborne = false, jumped = false;

  // A jump from where the hero is: at take-off and again when a stomp bounces it up.
  void jump(const RunForecast::Hero& hero) {
    jumped = airborne = true;
    vy = hero.jumpSpeedY;
    gravity = BasMoveController::kDefaultGravityY;
  }
  // A wait of 0 takes off in frame 1. A wait of kHorizonFrames never does, as play() stops at that
  // very frame number.
  void step(int frame, const RunForecast::Hero& hero) {
    if (!jumped && frame > waitFrames) jump(hero);
    if (!airborne) {
      x += hero.runSpeedX * kStepSeconds;
      return;
    }
    // Gravity comes off the speed whole each frame, while speeds are per second and are scaled by
    // kStepSeconds.
    vy -= gravity;
    gravity += BasMoveController::kDefaultFallRateY;
    x += hero.jumpSpeedX * kStepSeconds;
    y += vy * kStepSeconds;
    // Height 0 is the ground the hero started on. After landing, jumped stays true, so the course
    // runs on and does not take off a second time.
    if (y <= 0 && vy < 0) {
      y = 0;
      airborne = false;
    }
  }
  bool rising() const { return airborne && vy > 0; }
  bool falling() const { return airborne && vy <= 0; }
};

}  // namespace

// A hit at frame 30 after 5 coins scores 5 - 100000 + 3000 = -96995; each frame the hit comes
// later adds 100.
int RunForecast::Outcome::score() const {
  int value = coins + kStompValue * stomps + kPickupValue * pickups;
  return hitFrame < 0 ? value : value - kHitPenalty + 100 * hitFrame;
}

void RunForecast::add(Kind kind, const void* key, const stage::Rect& box, float dt) {
  stage::Vec2 centre(box.midX(), box.midY());
  nextCentres[key] = centre;
  stage::Vec2 speed;
  auto last = lastCentres.find(key);
  // An actor seen for the first time, or a dt of 0, leaves the speed at zero, so the actor is
  // forecast as standing still.
  if (last != lastCentres.end() && dt > 0) {
    speed = (centre - last->second) * (1 / dt);
    if (std::fabs(speed.x) > kFastestActor || std::fabs(speed.y) > kFastestActor) speed = stage::Vec2();
  }
  actors.push_back({kind, box, speed});
}

void RunForecast::observe(const MapNpcMgr& npcs, float dt) {
  actors.clear();
  nextCentres.clear();
  for (NormalNpcMoveRole* enemy : npcs.getNormalNpcs())
    if (isAlive(enemy)) add(Kind::Stompable, enemy, enemy->getCollRect(), dt);
  for (AttackNpcMoveRole* enemy : npcs.getAttackNpcs())
    if (isAlive(enemy)) add(Kind::Hazard, enemy, enemy->getCollRect(), dt);
  for (BossNpcMoveRole* boss : npcs.getBossNpcs())
    if (boss->isValid()) add(Kind::Hazard, boss, boss->getCollRect(), dt);
  for (RollMoveSprite* roll : npcs.getRollSprites())
    if (roll->isValid()) add(Kind::Hazard, roll, roll->getCollRect(), dt);
  for (MapDropSprite* item : npcs.getDropSprites())
    if (item->isValid()) add(Kind::Hazard, item, item->boundingBox(), dt);
  for (const auto* shots : {&npcs.getLeanBossFires(), &npcs.getLineBossFires()})
    for (BasAnimSprite* shot : *shots) add(Kind::Hazard, shot, shot->boundingBox(), dt);
  for (BasAnimSprite* coin : npcs.getGoldSprites()) add(Kind::Coin, coin, coin->boundingBox(), dt);
  for (SkillFloatSprite* pickup : npcs.getSkillFloats()) add(Kind::Pickup, pickup, pickup->boundingBox(), dt);
  // The swap keeps only the centres of actors added in this call, so one that is missing for a
  // single look starts again without a speed.
  lastCentres.swap(nextCentres);
}

RunForecast::Outcome RunForecast::play(const Hero& hero, int waitFrames) const {
  Outcome outcome;
  Course course{waitFrames};
  std::vector<bool> taken(actors.size(), false);
  for (int frame = 1; frame <= kHorizonFrames; ++frame) {
    course.step(frame, hero);
    stage::Vec2 heroShift(course.x, course.y);
    stage::Rect body = movedBy(hero.body, heroShift);
    stage::Rect reach = movedBy(hero.goldReach, heroShift);
    // This is also true while the hero is rising; only the fall rules pickups out. It is worked
    // out before the actors are gone through, so a bounce in this frame does not change it.
    bool touchesGround = !course.falling();
    for (size_t i = 0; i < actors.size(); ++i) {
      if (taken[i]) continue;
      const Actor& actor = actors[i];
      stage::Rect box = movedBy(actor.box, actor.speed * (frame * kStepSeconds));
      // In the cases below, continue goes on to the next actor and leaves this one to be met in a
      // later frame, while break leads to the mark in taken, so that it counts once.
      switch (actor.kind) {
        case Kind::Hazard:
          if (!box.intersectsRect(body)) continue;
          outcome.hitFrame = frame;
          return outcome;
        case Kind::Stompable:
          if (!course.falling() || !box.intersectsRect(body)) continue;
          ++outcome.stomps;
          // The bounce makes the course rise, so a second enemy touched in the same frame is not
          // stomped too.
          course.jump(hero);
          break;
        case Kind::Coin:
          if (!box.intersectsRect(reach)) continue;
          ++outcome.coins;
          break;
        case Kind::Pickup:
          if (!touchesGround || !box.intersectsRect(body)) continue;
          ++outcome.pickups;
          break;
      }
      taken[i] = true;
    }
  }
  return outcome;
}

bool RunForecast::shouldJumpNow(const Hero& hero) const {
  int now = play(hero, 0).score();
  // Ties go against jumping: if running on scores 3 and jumping now also scores 3, the answer is
  // no. The same holds for the later jumps below, so the hero waits while waiting costs nothing.
  if (now <= play(hero, kHorizonFrames).score()) return false;
  for (int wait = kWaitStep; wait < kHorizonFrames; wait += kWaitStep)
    if (play(hero, wait).score() >= now) return false;
  return true;
}

float RunForecast::coinHeightAhead(float x, float ahead, float fallback) const {
  float sum = 0;
  int count = 0;
  for (const Actor& actor : actors) {
    // Uses the boxes as last observed, without moving them on by their speed.
    if (actor.kind != Kind::Coin || actor.box.midX() < x || actor.box.midX() > x + ahead) continue;
    sum += actor.box.midY();
    ++count;
  }
  return count ? sum / static_cast<float>(count) : fallback;
}
