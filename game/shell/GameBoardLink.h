#pragma once
// What the NPC manager asks of a run, answered by the game board and its hero.
// Owned by the board; answers nothing about the hero before a run has one.
#include "game/actors/RunBoardLink.h"

class GameBoard;

class GameBoardLink : public RunBoardLink {
 public:
  explicit GameBoardLink(GameBoard* board) : board(board) {}

  void getHurt(int damage, int shake) override;
  void addLife(int life) override;
  void onSkillMapCB(int type) override;
  void setRoleMapRate(stage::Vec2 p) override;
  stage::Node* getMapNode() override;
  BasTiledMap* getPreMap() override;
  BasTiledMap* getCurMap() override;
  bool isPaused() override;
  bool isChangingScene() override;
  stage::Vec2 getRolePos() override;
  bool isInIronSkin() override;
  bool isInSkillStatus() override;
  bool isInAttackStatus() override;
  void startLeftUnderAttack() override;
  void startRightUnderAttack() override;
  void startMidUnderAttack() override;
  void startStompJump() override;
  void startSmartJump(bool twoJump) override;
  void attractGold(BasAnimSprite* coin) override;

 private:
  GameBoard* board;
};
