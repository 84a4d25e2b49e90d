#pragma once
// The dial that opens every scene of a run: a needle turns fast (720 to 1079
// degrees a second, chosen per dial) over a dial picture, and the start button
// stops it. The needle's angle a (0 to 359) gives a factor, highest near 180:
//   a < 20 or a > 340   0.2
//   20 <= a <= 160      (a - 20) / 140, at least 0.2
//   160 < a < 200       1
//   200 <= a <= 340     1 - (a - 200) / 140, at least 0.2
// which the board turns into the opening eat-gold dash. The page darkens the
// run below it; it comes in from above and leaves upwards.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/ui/BasWidget.h"

class GameBoard;

namespace stage {
class ColorLayer;
class Sprite;
}  // namespace stage

namespace uilib {
class BasButton;
}

class StartPage : public uilib::BasWidget {
 public:
  explicit StartPage(uilib::BasWidget* parent);
  const char* className() const override { return "StartPage"; }

  void setGameBoard(GameBoard* board) { gameBoard = board; }
  // Called with the page and a pointer to the factor (a float) when start is pressed.
  template <class T>
  void setStartClickCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    startListener = stage::Callback(target, selector);
  }
  // Builds the dial with a turning needle and lays the page out (it moves in).
  void startPage();
  // The picture files the page shows.
  static std::vector<std::string> pictures();
  void onStartButtonClicked(stage::Node* sender, void* data);
  void layoutCompleted() override;

  // The factor of a needle angle in whole degrees (taken modulo 360).
  static float factorOfAngle(int degrees);
  float getFactor() const { return factor; }
  stage::Sprite* getNeedle() const { return needle; }
  uilib::BasButton* getStartButton() const { return startButton; }
  // The dial shows and its start was not pressed yet.
  bool isWaiting() const { return waiting; }
  // Waiting, and the page has finished coming in.
  bool isReady() const { return waiting && entered; }

 private:
  void onMovedIn(stage::Node*, void*) { entered = true; }
  // A page that has left stays hidden, so a later layout of the board's UI cannot bring it back.
  void onMovedOut(stage::Node*, void*);

  stage::Callback startListener;
  GameBoard* gameBoard = nullptr;
  stage::Sprite* needle = nullptr;
  stage::ColorLayer* dimLayer = nullptr;
  float factor = 1;
  uilib::BasButton* startButton = nullptr;
  bool waiting = false;
  bool entered = false;
};
