#pragma once
// The bot's look at the next second and a half of a run: the hero's possible
// courses (run on, or jump after k frames) are played forward frame by frame
// with the jump physics of the hero's move controller, against every actor of
// the NPC manager moving on at the speed it had over the last frame. Each
// course is scored by what it meets: a hit ends it, coins, stomps and pickups
// count for it. Plain object, owned by the bot.
#include <unordered_map>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

class MapNpcMgr;

class RunForecast {
 public:
  static constexpr int kHorizonFrames = 90;

  // Where the hero stands and how it moves when the forecast starts.
  struct Hero {
    stage::Rect body;       // collision rectangle, feet on the ground
    stage::Rect goldReach;  // the rectangle that draws coins
    float runSpeedX = 0;    // current speed on the ground
    float jumpSpeedX = 0;   // x speed in the air (the run speed)
    float jumpSpeedY = 0;   // y speed at take-off
  };

  // What a course meets within the horizon.
  struct Outcome {
    int hitFrame = -1;  // first frame a hazard meets the hero, -1 for none
    int coins = 0;
    int stomps = 0;
    int pickups = 0;
    // Higher is better: any hit is worse than none, a later hit better than an earlier one.
    int score() const;
  };

  // Takes every actor's box from the NPC manager; speeds come from the boxes of the previous call.
  void observe(const MapNpcMgr& npcs, float dt);
  // The course that runs on for waitFrames (kHorizonFrames: never jumps), then jumps.
  Outcome play(const Hero& hero, int waitFrames) const;
  // Whether jumping now scores better than every later or no jump.
  bool shouldJumpNow(const Hero& hero) const;
  // Mean height of the coins within `ahead` points right of x, or `fallback` when there are none.
  float coinHeightAhead(float x, float ahead, float fallback) const;

 private:
  enum class Kind { Hazard, Stompable, Coin, Pickup };
  struct Actor {
    Kind kind;
    stage::Rect box;
    stage::Vec2 speed;
  };

  void add(Kind kind, const void* key, const stage::Rect& box, float dt);

  std::vector<Actor> actors;
  // Each actor's centre at the last look, and at this one (kept to reuse its buckets).
  std::unordered_map<const void*, stage::Vec2> lastCentres, nextCentres;
};
