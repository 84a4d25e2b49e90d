#pragma once
// The main menu layer of the menu scene. For now it shows the menu background,
// the title logo, the portrait of the current role and a start button (a uilib
// button in the layer's root widget). The start button (or a run asked for on
// the command line, once the menu shows)
// starts a run on the game board, which the layer creates on the first run at
// z-order 10000 and keeps, hidden, between runs.
#include "game/shell/BasUiNode.h"

class GameBoard;

namespace uilib {
class BasSpriteButton;
}

class EntryLayer : public BasUiNode {
 public:
  // Queued for releaseLater().
  static EntryLayer* create();
  const char* className() const override { return "EntryLayer"; }

  // Starts the run asked for with --run, once per process.
  void onEnterTransitionDidFinish() override;
  // Prepares and starts a run of roleIndex; the menu's button hides meanwhile.
  void startRun(int roleIndex);
  // Null before the first run.
  GameBoard* getGameBoard() const { return gameBoard; }

 private:
  void init();
  void addStartButton();
  // The start button's click: a run of role 1.
  void onStartClicked(stage::Node* sender, void* data);
  // A run was quit, failed or won: the menu comes back, the board hides.
  void onRunEnded(stage::Node* sender, void* data);

  uilib::BasSpriteButton* startButton = nullptr;
  GameBoard* gameBoard = nullptr;
};
