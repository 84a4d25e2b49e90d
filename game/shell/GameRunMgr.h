#pragma once
// The run manager: once per frame it picks, from the hero's status, which of
// the NPC manager's collision tests applies, lands a falling hero on ground, and
// runs the tests that apply in every status. It answers the hero's ground and
// wall queries from the newest map, knows whether a run is in progress, and
// pauses the board when the app goes to the background during a run.
//   hero status                     tests
//   run, roll                       run check
//   ice-bound attack, big god/wheel attack check with the skill type
//   drop                            ground of the newest, then the previous map: land; else drop check
//   every status                    all-time, falling-item and gold checks
// A process-wide node bound to the board at the first getInstance(board); never
// added to the scene.
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

class GameBoard;
class RunSpriteRole;

class GameRunMgr : public stage::Node {
 public:
  // The run manager, created on the first call; a non-null board binds it.
  static GameRunMgr* getInstance(GameBoard* board = nullptr);
  // Whether the run manager has been created.
  static bool isExist();
  const char* className() const override { return "GameRunMgr"; }

  void setGameInfo() {}
  void start() { inRun = true; }
  void end() { inRun = false; }
  bool isInRun() const { return inRun; }
  // A run is in play: started and not paused (a paused run shows buttons to press).
  bool isRunInPlay() const;
  // Pauses the board when a run is in progress (the app goes to the background).
  void pauseGameIfNeed();
  // The per-frame collision dispatch.
  void checkColl();
  // The newest map's answers; out points at the rectangle met.
  bool collWithGround(const stage::Rect& rect, const stage::Rect*& out);
  bool collWithRightWall(const stage::Rect& rect, const stage::Rect*& out);
  bool collWithLeftWall(const stage::Rect& rect, const stage::Rect*& out);
  RunSpriteRole* getMainRole() const;
  void addBirdBonusLife() {}

 private:
  GameRunMgr() = default;
  // Lands a dropping hero on the newest map's ground, or else the previous map's.
  bool landOnGround(RunSpriteRole* hero, const stage::Rect& rect);

  GameBoard* board = nullptr;
  bool inRun = false;
};
