#pragma once
// A game board with the UI themes loaded (the HUD's buttons are themed), for
// tests of the run's screens: the panel, the prop bar, the start page, the skill
// preview and the revive offer, driven through the board as a run drives them.
#include <algorithm>
#include <string>

#include "engine/platform/RecordingAudio.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/screens/GameHeadRole.h"
#include "game/screens/PanelWidget.h"
#include "game/screens/PropsItemDelegate.h"
#include "game/screens/PropsWidget.h"
#include "game/screens/ReviveWidget.h"
#include "game/screens/SkillPreWidget.h"
#include "tests/game/shell/BoardFixture.h"

class ScreensFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    UiResMgr::getInstance()->init();
  }
  // A run of role started from its start page with the needle at 0 (a one-second opening dash).
  GameBoard* startFromPage(int role = 1) {
    GameBoard* board = GameBoard::create();
    scene_->addChild(board);
    board->setGameInfo(role);
    board->showStartPage();
    pressStart(board, 0);
    return board;
  }
  static GameHeadRole* head(GameBoard* board) { return board->getPanel()->getHeadRole(); }
  static int life(GameBoard* board) { return head(board)->getRoleState().currHp; }
  int effects(int id) const {
    std::string name = "effect" + std::to_string(id) + ".ogg";
    auto calls = audio_->callsOf("playEffect");
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const stage::RecordingAudio::Call& c) {
      return c.path.find(name) != std::string::npos;
    }));
  }
  // Seconds of logic steps.
  void seconds(float s) { steps(static_cast<int>(s * 60 + 0.5f)); }
};
