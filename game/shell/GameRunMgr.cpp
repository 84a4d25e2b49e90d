/*
 * Turns the hero's status into calls on the NPC manager's collision tests and answers ground and
 * wall queries through the bound board. The manager is made on demand and keeps the board from the
 * last non-null getInstance argument. The flag set by start and end decides whether a run counts
 * as in play and whether it may be paused. Most entry points accept an unbound board, but
 * landOnGround does not test it: it relies on checkColl having found a hero first.
 */
#include "game/shell/GameRunMgr.h"

#include "game/actors/MapNpcMgr.h"
#include "game/shell/GameBoard.h"
#include "game/world/GameTiledMap.h"
#include "game/world/RunSpriteRole.h"

namespace {

GameRunMgr* instance = nullptr;

}  // namespace

GameRunMgr* GameRunMgr::getInstance(GameBoard* board) {
  if (!instance) instance = new GameRunMgr();
  // A later non-null board replaces the earlier one; a null argument keeps the present binding.
  if (board) instance->board = board;
  return instance;
}

bool GameRunMgr::isExist() { return instance != nullptr; }

bool GameRunMgr::isRunInPlay() const { return inRun && board && !board->isPaused(); }

void GameRunMgr::pauseGameIfNeed() {
  if (inRun && board) board->pauseGame(true);
}

RunSpriteRole* GameRunMgr::getMainRole() const { return board ? board->getHero() : nullptr; }

void GameRunMgr::checkColl() {
  RunSpriteRole* hero = getMainRole();
  if (!hero) return;
  MapNpcMgr* npcs = MapNpcMgr::getInstance();
  // Read once, so every test of this frame sees the same body even if landing changes the hero's
  // status midway.
  stage::Rect r = hero->getCollRect();
  if (hero->isInRunStatus() || hero->isInRollStatus()) {
    npcs->checkWithMainRoleInRun(r);
  } else if (hero->isInAttackStatus() || hero->isInBigGodStatus() || hero->isInBigWheelStatus()) {
    npcs->checkWithMainRoleInAttack(r, hero->getSkillType());
  } else if (hero->isInDropStatus() && !landOnGround(hero, r)) {
    // Reached only when landOnGround met nothing; a hero that has just landed is already running
    // and skips the drop check.
    npcs->checkWithMainRoleInDrop(r);
  }
  npcs->checkWithMainRoleAllTime(r);
  npcs->checkDropItemWithMainRole(r);
  npcs->checkGoldWithMainRole(hero->getGoldAttractCollRect());
}

bool GameRunMgr::landOnGround(RunSpriteRole* hero, const stage::Rect& rect) {
  const stage::Rect* ground = nullptr;
  GameTiledMap* curr = board->getCurrMap();
  GameTiledMap* prev = board->getPrevMap();
  // The previous map is asked only when the newest one misses, so ground comes from the map that
  // was hit.
  bool hit = (curr && curr->isCollGround(rect, ground)) || (prev && prev->isCollGround(rect, ground));
  if (hit) hero->startRightRunning(ground);
  return hit;
}

bool GameRunMgr::collWithGround(const stage::Rect& rect, const stage::Rect*& out) {
  GameTiledMap* map = board ? board->getCurrMap() : nullptr;
  return map && map->isCollGround(rect, out);
}

bool GameRunMgr::collWithRightWall(const stage::Rect& rect, const stage::Rect*& out) {
  GameTiledMap* map = board ? board->getCurrMap() : nullptr;
  return map && map->isCollRightWall(rect, out);
}

bool GameRunMgr::collWithLeftWall(const stage::Rect& rect, const stage::Rect*& out) {
  GameTiledMap* map = board ? board->getCurrMap() : nullptr;
  return map && map->isCollLeftWall(rect, out);
}
