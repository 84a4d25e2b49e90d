#include "game/shell/AutoPlayer.h"

#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/shell/GameBoard.h"
#include "game/shell/GameRunMgr.h"
#include "game/world/RunSpriteRole.h"

namespace {

// The actors' z-orders in the batch: enemies at 100, saws and fireballs at 500
// (coins lie below, pickups and falling items above).
constexpr int kObstacleLowestZ = 100;
constexpr int kObstacleHighestZ = 500;

}  // namespace

AutoPlayer* AutoPlayer::create(GameBoard* board) {
  auto* player = new AutoPlayer(board);
  player->releaseLater();
  return player;
}

void AutoPlayer::onEnter() {
  stage::Node::onEnter();
  scheduleUpdate();
}

void AutoPlayer::update(float dt) {
  if (!GameRunMgr::getInstance()->isInRun()) return;
  if (board->isPaused()) {
    board->tap();
    return;
  }
  RunSpriteRole* hero = board->getHero();
  if (hero && hero->isInRunStatus() && isObstacleAhead()) board->tap();
}

bool AutoPlayer::isObstacleAhead() const {
  RunSpriteRole* hero = board->getHero();
  if (!hero) return false;
  stage::Rect self = hero->getCollRect();
  for (stage::Node* actor : board->getRoleBatch()->getChildren()) {
    if (actor->getZOrder() < kObstacleLowestZ || actor->getZOrder() > kObstacleHighestZ) continue;
    if (!dynamic_cast<BasAnimSprite*>(actor) || !actor->isVisible()) continue;
    stage::Rect box = actor->boundingBox();
    float ahead = box.minX() - self.maxX();
    if (ahead >= 0 && ahead <= kLookAhead && box.minY() < self.maxY()) return true;
  }
  return false;
}
