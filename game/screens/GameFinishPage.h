#pragma once
// The page a failed run ends on, over the game board: the run's score (its
// distance), the gold it collected and the title it earned, rank badges for a
// top-three role total and a top-five history place, a verdict picture and the
// resting hero. Building it books the run, exactly once, before the player can
// touch anything: the role's score total, the history record, the gold, a save.
// It leads back to the menu or to a new run (moving out first), and opens the
// shop and the record pages above itself on popupHost. It is one of the menu's
// modal pages: it blocks the touches below it (the menu's buttons lie under the
// board), and the back key reaches the page on top.
//
//   action       result
//   menu         sound 6, move out, then the menu listener; the page goes
//   restart      sound 6, move out, then the restart listener; the page goes
//   shop         sound 6, the shop on popupHost; the page stays
//   a badge      the record page on popupHost; the page stays
//   back key     as menu (a page above the finish page closes first)
#include "engine/core/Callback.h"
#include "game/menus/BasPageWidget.h"

class GameFinishPage : public BasPageWidget {
 public:
  // Builds the page on parent (filling it) for a run of roleIndex and books the run.
  GameFinishPage(int roleIndex, uilib::BasWidget* parent);
  const char* className() const override { return "GameFinishPage"; }

  template <class T>
  void setMenuCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    menuListener = stage::Callback(target, selector);
  }
  template <class T>
  void setRestartCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    restartListener = stage::Callback(target, selector);
  }

  // What the run booked: its score and gold, its role place (0..3) and history place (-1, or 0..10).
  int getScore() const { return score; }
  int getGold() const { return gold; }
  int getRolePlace() const { return rolePlace; }
  int getHistoryPlace() const { return historyPlace; }
  // The history badge is shown: a top-five run.
  bool isGoodRun() const { return historyPlace >= 0 && historyPlace < 5; }
  uilib::BasWidget* getPopupHost() const { return popupHost; }
  // Leaving without a choice (the back key) is leaving for the menu.
  void closePage() override;

  void onMainMenuClicked(stage::Node* sender, void* data);
  void onShopClicked(stage::Node* sender, void* data);
  void onRestartClicked(stage::Node* sender, void* data);
  void onHistoryRecordClicked(stage::Node* sender, void* data);
  void onRoleRecordClicked(stage::Node* sender, void* data);

 protected:
  // The page has moved out: the menu or the restart listener.
  void pageClosed() override;

 private:
  void initActions();
  void addButtons();
  uilib::BasWidget* addNamedPicture(const std::string& name, const std::string& image);
  uilib::BasWidget* addNumber(const std::string& name, int value, float scale, const std::string& besidePicture);
  void addScore();
  void addGold();
  void addTitle();
  void addRoleRank();
  void addHistoryRank();
  void addBadge(const std::string& button, const char* skin, int place, float margin,
                void (GameFinishPage::*onClick)(stage::Node*, void*));
  void addRestingRoleAndVerdict();
  void bookGold();
  void leave(int action);

  int roleIndex;
  stage::Callback menuListener;
  stage::Callback restartListener;
  int exitAction = 0;
  uilib::BasWidget* popupHost = nullptr;
  int score = 0;
  int gold = 0;
  int rolePlace = 4;
  int historyPlace = -1;
};
