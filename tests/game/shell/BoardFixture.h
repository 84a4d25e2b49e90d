#pragma once
// A game board on a running scene with the game's resources, for tests that
// drive runs step by step at dt = 1/60.
#include "engine/scene/Sprite.h"
#include "game/screens/StartPage.h"
#include "game/ui/BasButton.h"
#include "game/shell/GameBoard.h"
#include "game/world/RunSpriteRole.h"
#include "tests/game/GameResourcesFixture.h"

class BoardFixture : public GameResourcesFixture {
 protected:
  // A board on the scene with a started run of role.
  GameBoard* startRun(GameBoard* board, int role = 1) {
    scene_->addChild(board);
    board->setGameInfo(role);
    board->startGame();
    return board;
  }
  GameBoard* startRun(int role = 1) { return startRun(GameBoard::create(), role); }
  // Presses the start page's button with the needle at degrees.
  static void pressStart(GameBoard* board, float degrees = 180) {
    StartPage* page = board->getStartPage();
    page->getNeedle()->setRotation(degrees);
    page->onStartButtonClicked(page->getStartButton(), nullptr);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) stage::Director::shared().stepLogic();
  }
  // The hero's place on the screen as a fraction of the window width.
  static float screenRate(GameBoard* board) {
    float x = board->getMapNode()->getPositionX() + board->getHero()->getRolePos().x;
    return x * board->getBoardScale() / kWidth;
  }
};
