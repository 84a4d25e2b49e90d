#pragma once
// The settings pop-up of the main menu: the sound switch, the switch that
// offers the daily reward and the one that shows the best run's ghost, each a row with a "checked" (on) and an "unchecked"
// (off) button of which one shows. A toggle is stored in GateMgr at once (sound
// goes quiet at once); the progress is saved when the page has left, and only
// when a switch was toggled.
#include "game/menus/BasPageWidget.h"

class SettingWidget : public BasPageWidget {
 public:
  explicit SettingWidget(uilib::BasWidget* host);
  const char* className() const override { return "SettingWidget"; }

  uilib::BasButton* getSoundOnButton() const { return soundOnButton; }
  uilib::BasButton* getSoundOffButton() const { return soundOffButton; }
  uilib::BasButton* getRewardOnButton() const { return rewardOnButton; }
  uilib::BasButton* getRewardOffButton() const { return rewardOffButton; }
  uilib::BasButton* getGhostOnButton() const { return ghostOnButton; }
  uilib::BasButton* getGhostOffButton() const { return ghostOffButton; }

 private:
  // A row picture at 0.5 across with its on and off buttons; the buttons are answered.
  uilib::BasWidget* addSwitchRow(const std::string& image, const std::string& rowName, uilib::BasButton*& on,
                                 uilib::BasButton*& off, void (SettingWidget::*toggle)(stage::Node*, void*));
  void onSoundClicked(stage::Node* sender, void* data);
  void onRewardClicked(stage::Node* sender, void* data);
  void onGhostClicked(stage::Node* sender, void* data);
  // Swaps which button of the row shows; answers the new setting.
  bool toggleRow(uilib::BasButton* on, uilib::BasButton* off);
  void pageClosed() override;

  bool changed = false;
  uilib::BasButton* soundOnButton = nullptr;
  uilib::BasButton* soundOffButton = nullptr;
  uilib::BasButton* rewardOnButton = nullptr;
  uilib::BasButton* rewardOffButton = nullptr;
  uilib::BasButton* ghostOnButton = nullptr;
  uilib::BasButton* ghostOffButton = nullptr;
};
