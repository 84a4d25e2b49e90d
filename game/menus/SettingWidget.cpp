/*
 * Each setting is a pair of buttons on the same spot, and the visible one is the state the page
 * goes by. The constructor builds three pairs and hides in each the button that disagrees with
 * GateMgr. A click on either button runs the row's handler, which flips the pair through
 * toggleRow() and passes the result to the matching GateMgr setter. The rows share one changed
 * flag, which pageClosed() reads when deciding whether to save.
 */
#include "game/menus/SettingWidget.h"

#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"

using uilib::AnchorType;
using uilib::BasButton;

namespace {

// Placement and click call-backs are left to the caller, because the off button is positioned
// against the on button by its name.
BasButton* addSwitchButton(uilib::BasWidget* row, const std::string& theme, const std::string& name) {
  auto* button = new BasButton();
  button->setButtonInfo("", "fonts/uifontbig.fnt", theme, {0, 0}, stage::Color::white());
  row->addChild(button, 1);
  button->setName(name);
  return button;
}

}  // namespace

SettingWidget::SettingWidget(uilib::BasWidget* pageHost) : BasPageWidget(pageHost) {
  buildFrame("quenz/setting/settip.png");
  uilib::BasWidget* soundRow = addSwitchRow("quenz/setting/soundbg.png", "soundRow", soundOnButton, soundOffButton,
                                            &SettingWidget::onSoundClicked);
  // Only this row has a height of its own; the other two hang below the row before them by name,
  // so moving it moves all three.
  soundRow->setVertical("parent", 0.4f);
  uilib::BasWidget* loginRow = addSwitchRow("quenz/setting/loginbg.png", "loginRow", rewardOnButton,
                                            rewardOffButton, &SettingWidget::onRewardClicked);
  loginRow->setTop("soundRow", AnchorType::Bottom);
  loginRow->topMargin = 20;
  uilib::BasWidget* ghostRow = addSwitchRow("quenz/setting/ghostbg.png", "ghostRow", ghostOnButton, ghostOffButton,
                                            &SettingWidget::onGhostClicked);
  ghostRow->setTop("loginRow", AnchorType::Bottom);
  ghostRow->topMargin = 20;
  // Each pair must be left with one visible button, since toggleRow() reads the state from the on
  // button alone. With the sound on, for example, soundOffButton is hidden.
  GateMgr* gate = GateMgr::getInstance();
  (gate->isSoundOn() ? soundOffButton : soundOnButton)->setVisible(false);
  (gate->isRewardShow() ? rewardOffButton : rewardOnButton)->setVisible(false);
  (gate->isGhostOn() ? ghostOffButton : ghostOnButton)->setVisible(false);
  setStandardActions();
}

// The on and off parameters are references to pointers, so the buttons made here land directly in
// the caller's fields.
uilib::BasWidget* SettingWidget::addSwitchRow(const std::string& image, const std::string& rowName, BasButton*& on,
                                              BasButton*& off, void (SettingWidget::*toggle)(stage::Node*, void*)) {
  uilib::BasWidget* row = addPicture(panel, image);
  row->setName(rowName);
  row->setHorizontal("parent", 0.5f);
  on = addSwitchButton(row, "checked", "on");
  on->setVertical("parent", 0.5f);
  on->setRight("parent", AnchorType::Right);
  on->rightMargin = 10;
  off = addSwitchButton(row, "unchecked", "off");
  off->setCenterIn("on");
  // Both buttons share one handler: whichever is showing, a click means the opposite setting.
  on->setClickCB(this, toggle);
  off->setClickCB(this, toggle);
  return row;
}

bool SettingWidget::toggleRow(BasButton* on, BasButton* off) {
  SoundMgr::getInstance()->playEffect(6);
  // Read before either button changes, as both new states and the answer derive from it: with the
  // on button showing, wasOn is true, the off button appears and false is returned.
  bool wasOn = on->isVisible();
  on->setVisible(!wasOn);
  off->setVisible(wasOn);
  // Not reset when a switch is put back, so toggling twice still leads to a save.
  changed = true;
  return !wasOn;
}

void SettingWidget::onSoundClicked(stage::Node*, void*) {
  GateMgr::getInstance()->setSoundOn(toggleRow(soundOnButton, soundOffButton));
}

void SettingWidget::onRewardClicked(stage::Node*, void*) {
  GateMgr::getInstance()->setRewardShow(toggleRow(rewardOnButton, rewardOffButton));
}

void SettingWidget::onGhostClicked(stage::Node*, void*) {
  GateMgr::getInstance()->setGhostOn(toggleRow(ghostOnButton, ghostOffButton));
}

void SettingWidget::pageClosed() {
  if (changed) GateMgr::getInstance()->saveUserInfo();
}
