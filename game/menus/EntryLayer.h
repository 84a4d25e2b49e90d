#pragma once
// The main menu layer of the menu scene. For now it shows the menu background,
// the title logo, the portrait of the current role and a start button. The
// start button (or a run asked for on the command line, once the menu shows)
// starts a run on the game board, which the layer creates on the first run at
// z-order 10000 and keeps, hidden, between runs.
#include "engine/scene/Layer.h"

class GameBoard;

namespace stage {
class Sprite;
}

class EntryLayer : public stage::Layer {
 public:
  // Queued for releaseLater().
  static EntryLayer* create();
  const char* className() const override { return "EntryLayer"; }

  // Starts the run asked for with --run, once per process.
  void onEnterTransitionDidFinish() override;
  // A touch that begins and ends on the start button starts a run of role 1.
  bool onTouchBegan(stage::Touch* touch) override;
  void onTouchEnded(stage::Touch* touch) override;
  // Prepares and starts a run of roleIndex; the menu's button hides meanwhile.
  void startRun(int roleIndex);
  // Null before the first run.
  GameBoard* getGameBoard() const { return gameBoard; }

 private:
  void init();
  void addStartButton(float scale);
  bool isOnStartButton(stage::Touch* touch) const;
  // A run was quit, failed or won: the menu comes back, the board hides.
  void onRunEnded(stage::Node* sender, void* data);

  stage::Sprite* startButton = nullptr;
  GameBoard* gameBoard = nullptr;
};
