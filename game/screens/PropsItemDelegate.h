#pragma once
// One prop button of the run's prop bar: the prop's picture with its count
// ("x3") in the bottom-right corner. While the prop works the button pulses, is
// disabled, and a radial cover counts its seconds down; at the end the board
// clears the prop's effect.
//   state    event                      result
//   idle     setWorking(s)              working: effect on, cover from 100 % to 0 % over s
//   working  setWorking(s)              the countdown starts again over s
//   working  pauseGame / resumeGame     the countdown and the pulse hold still / go on
//   working  the cover reaches 0 %      idle: effect off, enabled again
//   any      stopProp (the run ended)   idle, no cover, the effect left to the board
// The board may be null (tests).
#include "game/ui/BasNodeDelegateWidget.h"

class GameBoard;

namespace stage {
class BitmapLabel;
class ProgressBar;
class Sprite;
}  // namespace stage

class PropsItemDelegate : public uilib::BasNodeDelegateWidget {
 public:
  PropsItemDelegate(stage::Sprite* sprite, const stage::Size& size);
  const char* className() const override { return "PropsItemDelegate"; }

  void setGameBoard(GameBoard* board) { gameBoard = board; }
  // The prop's type and the stock GateMgr holds of it, shown as "x" + count.
  virtual void setItemType(int type);
  virtual int getItemType() const { return itemType; }
  virtual void setCount(int n);
  virtual void useCount();
  virtual bool hasCount() const { return itemCount > 0; }
  virtual int getItemCount() const { return itemCount; }
  // Reads the stock from GateMgr again.
  virtual void resetItemCount();
  virtual void setEffectTime(float seconds) { effectTime = seconds; }
  // Starts the prop's effect and its countdown of seconds (0: its level's duration).
  virtual void setWorking(int seconds);
  virtual void stopProp();
  virtual void pauseGame();
  virtual void resumeGame();
  virtual void doClicked() {}
  bool isWorking() const { return working; }
  // The cover's percentage now (0 when idle).
  float getCoverPercent() const;
  const std::string& getCountText() const;

  void touchPressEvent(stage::Touch* touch) override;
  void touchReleaseEvent(stage::Touch* touch) override;

 private:
  void onCooldownFinished(stage::Node* sender, void* data);
  void removeCover();
  void stopPulse();
  void showCount();

  int itemCount = 0;
  int itemType = 0;
  float effectTime = 0;
  stage::BitmapLabel* countLabel = nullptr;
  stage::ProgressBar* coverTimer = nullptr;
  bool working = false;
  GameBoard* gameBoard = nullptr;
};
