#pragma once
// The revive offer shown when the hero's life runs out: a red heart drops into
// the middle of the screen, a ring turns around it and a 4 s countdown runs.
// Touching the heart revives, by the kind of revive on offer (in this order of
// preference): a free revive of the run, a revive prop from the stock, or a
// plain revive that takes nothing.
//   state          event                   result
//   entering 0.1 s its entrance ends       the heart falls for 0.5 s (not touchable)
//   heart falling  it lands                counting: ring, "4", touchable, the kind shown
//   counting       each second             the label counts down, the heart pulses
//   counting       heart touched           the revive is taken; leaving
//   counting       the label reaches 0     leaving (time-out)
//   leaving 0.1 s  its exit ends           the revive or time-out listener; the offer removes itself
// Fills its parent (the board's result parent); the board may be null (tests).
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/ui/BasWidget.h"

class GameBoard;

namespace stage {
class BitmapLabel;
class Sprite;
}  // namespace stage

namespace uilib {
class BasButton;
}

class ReviveWidget : public uilib::BasWidget {
 public:
  enum ReviveMode { kFreeRevive = 0, kPropRevive = 1, kMoneyRevive = 2 };
  static constexpr int kRevivePropType = 512;

  ReviveWidget(GameBoard* board, uilib::BasWidget* parent);
  const char* className() const override { return "ReviveWidget"; }

  // The board's call-backs, each called with a null node and null data.
  template <class T>
  void setTimeoutCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    timeoutCB = stage::Callback(target, selector);
  }
  template <class T>
  void setReviveCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    reviveCB = stage::Callback(target, selector);
  }

  int getReviveMode() const { return reviveMode; }
  int getCountdown() const { return countdown; }
  uilib::BasButton* getHeartButton() const { return heartButton; }
  // The heart has landed and takes touches.
  bool isCounting() const;
  // The picture files the offer shows, in every revive mode.
  static std::vector<std::string> pictures();

  void onMoveInFinished(stage::Node* sender, void* data);
  void onHeartMoveInFinished(stage::Node* sender, void* data);
  void onChangeTime(float dt);
  void onHeartClicked(stage::Node* sender, void* data);
  void onMoveOutFinished(stage::Node* sender, void* data);
  // Restarts the countdown with the seconds left (a shop opened from the offer has closed).
  void onShopMoveOutFinished(stage::Node* sender, void* data);

 private:
  int chooseReviveMode() const;
  void showReviveKind();
  void pulseHeart();
  void leave(bool revivedNow);

  stage::Callback timeoutCB, reviveCB;
  stage::Sprite* heartSprite = nullptr;
  stage::Sprite* ringSprite = nullptr;
  int countdown = 4;
  stage::BitmapLabel* countLabel = nullptr;
  uilib::BasButton* heartButton = nullptr;
  uilib::BasWidget* spareWidget = nullptr;
  bool revived = false;
  bool leaving = false;
  GameBoard* gameBoard = nullptr;
  int reviveMode = kMoneyRevive;
};
