#pragma once
// The owner of every actor of a run that is neither the hero nor a map: enemies,
// the boss, saws and fireballs, falling items, pickups and gold. The game board,
// the run manager and the map generator reach it through these operations; the
// actors themselves come with their own classes, until then each operation does
// nothing. A process-wide node, created on first use and never added to the scene.
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

class BasTiledMap;
class GameBoard;

namespace stage {
class SpriteBatch;
}

class MapNpcMgr : public stage::Node {
 public:
  static MapNpcMgr* getInstance();
  const char* className() const override { return "MapNpcMgr"; }

  // ---- Run control
  void setGameBoard(GameBoard* board) { gameBoard = board; }
  void setNpcBatch(stage::SpriteBatch* batch) { npcBatch = batch; }
  void setRoleIndex(int index) { roleIndex = index; }
  void startGame() {}
  void endGame() {}
  void pauseGame() {}
  void resumeGame() {}
  // Removes every actor of the run.
  void clearAll() {}
  bool isInBossMode() const { return false; }
  // The actors' per-frame step.
  void update(float dt) override {}

  // ---- Population of a newly chained map
  void addNormalNpcToMap(BasTiledMap* map, int count, int npcName) {}
  void addAttackNpcToMap(BasTiledMap* map, int count, int npcName) {}
  void addRollNpcToMap(BasTiledMap* map, int type) {}
  void addBossToMap(int type, BasTiledMap* map) {}
  void addGoldToMap(BasTiledMap* map, int pattern) {}
  void addHpToMap(int id, const stage::Rect& groundRect, BasTiledMap* map) {}
  void addSkillToMap(int id, const stage::Rect& groundRect, BasTiledMap* map) {}
  void addMapDropDef(int type, int weight, int fromOffset, int toOffset, float interval, BasTiledMap* map) {}

  // ---- Collisions with the hero
  void checkWithMainRoleInRun(const stage::Rect& heroRect) {}
  void checkWithMainRoleInAttack(const stage::Rect& heroRect, int skillType) {}
  void checkWithMainRoleInDrop(const stage::Rect& heroRect) {}
  void checkWithMainRoleAllTime(const stage::Rect& heroRect) {}
  void checkDropItemWithMainRole(const stage::Rect& heroRect) {}
  void checkGoldWithMainRole(const stage::Rect& goldRect) {}

  // ---- Gold and statistics
  void resetComboNum() {}
  void addRunDistance(int n) {}
  void addReviveNum() {}

 private:
  MapNpcMgr() = default;

  GameBoard* gameBoard = nullptr;
  stage::SpriteBatch* npcBatch = nullptr;
  int roleIndex = 1;
};
