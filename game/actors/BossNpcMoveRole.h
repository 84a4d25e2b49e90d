#pragma once
// The pattern the five bosses share: a boss waits where it was placed until
// the screen's right edge reaches it, then engages (boss mode on, the ordinary
// enemies and falling items cleared), holds the screen edge and attacks five
// times, a lunge or a flare that fires shots, and leaves to the left (boss
// mode off) for the NPC manager's sweep. It cannot be hurt.
//   state     event                              result
//   waiting   its x passes the screen edge       engaged: pinned, first attack after 2-4 s
//   engaged   attack timer reaches the delay     an attack (the timer stands still during a lunge)
//   engaged   fifth attack has ended             leaving: invalid, -200 a second, boss mode off
// Its run speed x tells the state: 0 waiting, 100 engaged, -200 leaving.
#include "engine/scene/Node.h"
#include "game/actors/BasNpcMoveRole.h"

class RunBoardLink;

// What sets one boss apart from the others.
struct BossDef {
  const char* idleAnim = "boss1";
  const char* lungeAnim = nullptr;
  // The idle animation stands this many of its heights above the ground (centre).
  float groundLift = 1.0f / 3;
  bool bobs = false;
  stage::Vec2 flareOffset{131, 263};
  // attackDelay = delayBase + 2 x rand01 after every attack.
  float delayBase = 2;
};

class BossNpcMoveRole : public BasNpcMoveRole, public stage::Node {
 public:
  explicit BossNpcMoveRole(const BossDef& def) : def(def) {}
  // The board whose map node holds the boss and its shots; also sets the view width.
  void setGameBoard(RunBoardLink* board);
  // Name 1 registers the boss's animations; any other nothing.
  void setNpcName(int name);
  void setInitPos(stage::Vec2 p, const stage::Rect& groundRect) override;
  void update(float dt) override;
  // Bosses cannot be hurt.
  bool getHurt(int damage) override { return true; }
  int getAttackCount() const { return attackCount; }
  bool isEngaged() const { return runSpeed.x > 0; }

 protected:
  // One attack: a lunge or a flare.
  virtual void attack() = 0;
  // The shots of a flare that ended at p (map-node space).
  virtual void fireShots(stage::Vec2 p) {}
  void startLunge();
  void startFlare();
  // A shot of anim at p in the map node, moving by delta over 1 s after delay; null when it cannot be made.
  BasAnimSprite* addShot(const char* anim, stage::Vec2 p, stage::Vec2 delta, bool lean, float delay = 0);
  static float rand01();

 private:
  float edgeX();
  void engage();
  void leave();
  void endAttack();
  void onMoveAttackFinished(stage::Node* sender, void* data);
  void onFlareAttackFinished(stage::Node* sender, void* data);

  BossDef def;
  stage::Vec2 initPos;
  RunBoardLink* gameBoard = nullptr;
  float viewWidth = 0;
  float attackDelay = 0;
  float attackTimer = 0;
  int attackCount = 0;
  float bobTimer = 0;
};
