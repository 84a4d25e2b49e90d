#pragma once
// A bot that plays runs as a person would, for soak runs and demos: while the
// hero runs it jumps when a forecast of the next second and a half says a jump
// now beats every later one (over saws, fireballs, falling items, red enemies
// and boss shots; onto green enemies; up to coins and pickups), steers the
// eat-gold and big-wheel dashes towards the coins, and taps a paused run to
// resume it. It counts what it met in its process-wide totals. A node added
// under the board; it steps itself while it is on stage.
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Node.h"
#include "game/shell/RunForecast.h"

class GameBoard;
class RunSpriteRole;

class AutoPlayer : public stage::Node {
 public:
  // What the bots of the process met in their runs.
  struct Totals {
    int gold = 0;        // gold earned, summed over runs
    int stomps = 0;      // green enemies killed outside skills and dashes
    int hits = 0;        // knock-backs taken
    int dashes = 0;      // eat-gold, big-god and big-wheel dashes begun
    int pickups = 0;     // floating pickups taken
    int bosses = 0;      // boss fights begun
    int scenes = 0;      // scene changes
  };

  // Queued for releaseLater().
  static AutoPlayer* create(GameBoard* board);
  const char* className() const override { return "AutoPlayer"; }
  static const Totals& totals();

  void onEnter() override;
  void update(float dt) override;

 private:
  explicit AutoPlayer(GameBoard* board) : board(board) {}
  // The hero as the forecast sees it, from its current place and speeds.
  static RunForecast::Hero forecastHero(RunSpriteRole* hero);
  void play(RunSpriteRole* hero);
  void steerDash(RunSpriteRole* hero);
  void endSteering();
  void count(RunSpriteRole* hero);
  void countPickups();

  GameBoard* board;
  RunForecast forecast;
  bool steering = false;
  // What the last frame showed, for counting changes.
  int lastStatus = -1;
  bool lastDashing = false, lastBossMode = false, lastChangingScene = false;
  int lastRoundGold = 0, lastGreenKills = 0;
  stage::Rect lastHeroRect;
  std::vector<std::pair<const void*, stage::Rect>> lastPickups;
};
