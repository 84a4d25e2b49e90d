#pragma once
// A bot that plays runs as a person would, for soak runs and demos: it stops
// the start page's needle near the top of the dial; while the hero runs it jumps
// when a forecast of the next second and a half says a jump now beats every
// later one (over saws, fireballs, falling items, red enemies and boss shots;
// onto green enemies; up to coins and pickups), steers the eat-gold and
// big-wheel dashes towards the coins, uses a stocked prop now and then, presses
// the role skill when it is paid for, takes a free revive when one is offered,
// and presses resume on a run paused by its button. It counts what it met in
// its process-wide totals. A node added under the board; it steps itself while
// it is on stage (the board's pause does not hold it).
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
    int props = 0;       // props used from the bar
    int skills = 0;      // role skills used
    int revives = 0;     // free revives taken
    int fails = 0;       // runs that ended in failure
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
  // The buttons a person presses: the start page, the revive heart, resume.
  void pressButtons();
  void pressStartNearTheTop();
  void countFail();
  void play(RunSpriteRole* hero);
  void useProp(RunSpriteRole* hero);
  void useRoleSkill(RunSpriteRole* hero);
  void steerDash(RunSpriteRole* hero);
  void endSteering();
  void count(RunSpriteRole* hero);
  void countPickups();

  GameBoard* board;
  RunForecast forecast;
  // Seconds of running since the last prop used.
  float sinceProp = 0;
  bool lastOffered = false;
  bool steering = false;
  // What the last frame showed, for counting changes.
  int lastStatus = -1;
  bool lastDashing = false, lastBossMode = false, lastChangingScene = false;
  int lastRoundGold = 0, lastGreenKills = 0;
  stage::Rect lastHeroRect;
  std::vector<std::pair<const void*, stage::Rect>> lastPickups;
};
