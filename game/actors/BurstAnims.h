#pragma once
// The pieces shared by the bursts of enemies and falling items: the ice-bound
// shatter and the blow with its rising pole. Each returns the animation (or
// null, with one log line, when the animation was never loaded).
#include <string>

class BasAnimSprite;

class BurstAnims {
 public:
  // "icebounddead" with its shard child, anchor (0.5, 0), squashed to (0.1, 0.5)
  // and growing to full size over 0.1 s, then holding 0.4 s; play it as it is.
  static BasAnimSprite* createIceBoundDead();
  // "attackanim1blow", anchor (0.5, 0); withPole adds the pole that fades in,
  // grows, stays 1 s and fades out.
  static BasAnimSprite* createBlow(bool withPole);
  // The animation of that name, or null with a log line naming the caller.
  static BasAnimSprite* createAnim(const std::string& name, const char* caller);
};
