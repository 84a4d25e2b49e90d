#pragma once
// The run's head-up panel: it holds the hero's head (GameHeadRole) with the
// life and mp bars and the run's free revives, decides damage and death, and
// keeps a kill counter and short praise tips. It counts (takes damage and
// score) from the start of a run to its end, except while the run is paused.
// Fills the board's root widget; the board may be null (tests).
#include "game/ui/BasWidget.h"

class GameBoard;
class GameHeadRole;

namespace stage {
class Node;
}

class PanelWidget : public uilib::BasWidget {
 public:
  PanelWidget(GameBoard* board, uilib::BasWidget* parent);
  const char* className() const override { return "PanelWidget"; }

  // A new head for roleIndex at full life, no score, no tip.
  void setGameInfo(int roleIndex);
  void startPanelTask();
  void endPanelTask();
  void pauseGame();
  void resumeGame();
  bool isCounting() const { return counting; }

  // One more kill while counting (the argument is not used).
  void addScore(int n);
  // A hit of damage: true while life is left (or when not counting); false when
  // this hit took the last of it, after which the panel stops counting.
  bool getHurt(int count, int damage);
  // Heals n hp; -1 refills to full.
  void addLife(int n);
  int getFreeReviveNum() const;
  void useFreeReviveNum();
  void useMp(int n);
  bool isRoleSkillEnable() const;
  int getScore() const { return score; }
  int getFailedScore() const { return failedScore; }
  // 1 with no kills; else by failed / kills: 3 below 0.1, 2 below 0.3, else 1.
  int getStar() const;
  int getMedal() const { return 0; }
  bool isLive() const { return true; }
  void addScoreGold(int) {}
  void taskFailedFromTaskWidget();
  void taskSuccessFromTaskWidget();
  // A random praise (good) or bad tip that grows and fades beside the head; none while one shows.
  void showGoodTip();
  void showBadTip();
  GameHeadRole* getHeadRole() const { return headRole; }

 private:
  void showTip(bool good);
  stage::Node* getRandTip(bool good);
  void onTipFinished(stage::Node* sender, void* data);

  int score = 0;
  int failedScore = 0;
  GameBoard* gameBoard = nullptr;
  bool counting = false;
  stage::Node* tipNode = nullptr;
  GameHeadRole* headRole = nullptr;
};
