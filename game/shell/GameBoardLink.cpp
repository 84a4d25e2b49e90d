/*
 * Passes each request to the board, or through the board to its current hero. The hero is fetched
 * anew on every call and never kept, so a hero that appears, changes or goes away between calls is
 * followed. While there is no hero, the yes/no questions answer false and the hero reactions do
 * nothing. The board pointer is used without a test, so the board must outlive this object.
 */
#include "game/shell/GameBoardLink.h"

#include "game/shell/GameBoard.h"
#include "game/world/GameTiledMap.h"
#include "game/world/RunSpriteRole.h"

void GameBoardLink::getHurt(int damage, int shake) { board->getHurt(damage, shake); }

void GameBoardLink::addLife(int life) { board->addLife(life); }

void GameBoardLink::onSkillMapCB(int type) { board->onSkillMapCB(type); }

void GameBoardLink::setRoleMapRate(stage::Vec2 p) { board->setRoleMapRate(p); }

stage::Node* GameBoardLink::getMapNode() { return board->getMapNode(); }

// The board hands out GameTiledMap pointers; turning them into the base type needs the full class,
// hence the GameTiledMap.h include.
BasTiledMap* GameBoardLink::getPreMap() { return board->getPrevMap(); }

BasTiledMap* GameBoardLink::getCurMap() { return board->getCurrMap(); }

bool GameBoardLink::isPaused() { return board->isPaused(); }

bool GameBoardLink::isChangingScene() { return board->isChangingScene(); }

// Without a hero this gives a default Vec2, so the result alone does not tell whether a hero
// exists.
stage::Vec2 GameBoardLink::getRolePos() { return board->getHero() ? board->getHero()->getRolePos() : stage::Vec2(); }

bool GameBoardLink::isInIronSkin() { return board->getHero() && board->getHero()->isInIronSkin(); }

bool GameBoardLink::isInSkillStatus() { return board->getHero() && board->getHero()->isInSkillStatus(); }

bool GameBoardLink::isInAttackStatus() { return board->getHero() && board->getHero()->isInAttackStatus(); }

void GameBoardLink::startLeftUnderAttack() {
  if (board->getHero()) board->getHero()->startLeftUnderAttack();
}

void GameBoardLink::startRightUnderAttack() {
  if (board->getHero()) board->getHero()->startRightUnderAttack();
}

void GameBoardLink::startMidUnderAttack() {
  if (board->getHero()) board->getHero()->startMidUnderAttack();
}

void GameBoardLink::startStompJump() {
  if (board->getHero()) board->getHero()->startStompJump();
}

void GameBoardLink::startSmartJump(bool twoJump) {
  if (board->getHero()) board->getHero()->startSmartJump(twoJump);
}

void GameBoardLink::attractGold(BasAnimSprite* coin) {
  if (board->getHero()) board->getHero()->attractGold(coin);
}
