#pragma once
// The run's prop bar: one button per prop in stock (never the revive prop) in a
// row from the bottom-right corner leftwards, the pause, resume and quit
// buttons at the top right, and the role-skill button at the bottom left. It is
// rebuilt for every run and enabled from the run's start to its end.
//   event                       result
//   prop button touched         ignored while the run is paused or changes scene; with none
//                               left the shop's prop page opens, the run paused; else one is used:
//                               a dash or ice bound goes through the skill preview, the
//                               others start working at once
//   pause button                resume button shown, the board pauses
//   resume button               resume button hidden, the board resumes
//   the mp reaches the skill    the skill button shows and pulses (sound 21)
// Fills its parent (the board's root widget); the board may be null (tests).
#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "game/ui/BasWidget.h"

class GameBoard;
class PropsItemDelegate;

namespace uilib {
class BasButton;
}

class PropsWidget : public uilib::BasWidget {
 public:
  explicit PropsWidget(uilib::BasWidget* parent);
  const char* className() const override { return "PropsWidget"; }

  void setGameBoard(GameBoard* board) { gameBoard = board; }
  template <class T>
  void setPauseListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    pauseListener = stage::Callback(target, selector);
  }
  template <class T>
  void setQuitListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    quitListener = stage::Callback(target, selector);
  }

  // Builds the bar of a run from the stock, disabled, its buttons hidden.
  void initProps();
  // Enables the bar and shows the pause and quit buttons.
  void startUseProp();
  // Disables the bar, hides the pause and quit buttons and stops every prop.
  void endUseProp();
  // The countdowns hold still, the props take no touches, the pause and quit buttons hide.
  void pauseGame();
  void resumeGame();
  // The resume button shows (a run paused by its button or the background).
  void showResumeButton();
  void startEnableRoleSkill();
  void endEnableRoleSkill();
  // The skill button shows (hides) as the hero enters (leaves) its run status, while the skill is usable.
  void setSkillInRunStatus();
  void setSkillInOtherStatus();
  // The prop's button, if the bar has one, starts working for seconds (0: its level's duration).
  void startPropWorking(int type, int seconds);

  void onPauseButtonClicked(stage::Node* sender, void* data);
  void onResumeButtonClicked(stage::Node* sender, void* data);
  void onPropClickedCB(stage::Node* sender, void* data);
  void onQuitClicked(stage::Node* sender, void* data);
  void onShopMoveOutFinished(stage::Node* sender, void* data);
  void onSkillClicked(stage::Node* sender, void* data);

  // ---- For the desktop keys, the bot and tests
  // The prop button in slot (0 is the rightmost), or null.
  PropsItemDelegate* getItemAt(size_t slot) const;
  PropsItemDelegate* getItemByType(int type) const;
  size_t getItemCount() const { return items.size(); }
  uilib::BasButton* getPauseButton() const { return pauseButton; }
  uilib::BasButton* getResumeButton() const { return resumeButton; }
  uilib::BasButton* getQuitButton() const { return quitButton; }
  uilib::BasButton* getSkillButton() const { return skillButton; }
  bool isSkillEnabled() const { return skillEnabled; }
  bool isInUse() const { return inUse; }

 private:
  uilib::BasButton* makeButton(const char* name, const char* skin, void (PropsWidget::*click)(stage::Node*, void*));
  void openShop();
  void createProps(int type);
  void layoutProps();
  void showRunButtons(bool shown);
  void setPropsTouchable(bool touchable);

  std::map<int, PropsItemDelegate*> propItems;
  std::vector<int> hasItems;
  GameBoard* gameBoard = nullptr;
  uilib::BasWidget* propBar = nullptr;
  uilib::BasWidget* shopHost = nullptr;
  std::vector<PropsItemDelegate*> items;
  uilib::BasButton* pauseButton = nullptr;
  stage::Callback pauseListener;
  uilib::BasButton* quitButton = nullptr;
  stage::Callback quitListener;
  uilib::BasButton* resumeButton = nullptr;
  uilib::BasButton* skillButton = nullptr;
  bool skillEnabled = false;
  bool inUse = false;
};
