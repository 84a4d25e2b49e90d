/*
 * Runs one prop button through its idle and working states. setWorking() turns the effect on at
 * the board, starts the pulse and puts a countdown on the radial cover; the countdown's last step
 * calls onCooldownFinished(), which undoes all of this. stopProp() ends the work early without
 * telling the board. The count shown is a local copy of GateMgr's stock, so whoever changes one
 * has to update the other.
 */
#include "game/screens/PropsItemDelegate.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/progress/GateMgr.h"
#include "game/shell/GameBoard.h"

namespace {

constexpr int kIronSkin = 256;
constexpr int kCoverZ = 5;
constexpr int kLabelZ = 6;
// The pulse alone stops at the end of a countdown: the bar's entrance may still run.
constexpr int kPulseTag = 0x5055;
const std::string kNoText;

}  // namespace

PropsItemDelegate::PropsItemDelegate(stage::Sprite* sprite, const stage::Size& size)
    : BasNodeDelegateWidget(sprite, size) {}

void PropsItemDelegate::setItemType(int type) {
  itemType = type;
  itemCount = GateMgr::getInstance()->getItemCount(type);
  // The old label goes first, so setting the type again does not stack a second count on the
  // button.
  if (countLabel) countLabel->removeFromParent(true);
  countLabel = stage::BitmapLabel::create("x" + std::to_string(itemCount), "fonts/uifontsmall.fnt");
  if (!countLabel) return;
  countLabel->setColor(stage::Color(255, 0, 0));
  // Anchored at its own bottom-right corner, the label grows to the left, so \"x12\" stays inside
  // the button as \"x3\" does.
  countLabel->setAnchorPoint({1, 0});
  countLabel->setScale(0.6f);
  countLabel->setPosition(size.width - 7, 7);
  addChild(countLabel, kLabelZ);
}

void PropsItemDelegate::setCount(int n) {
  itemCount = n;
  showCount();
}

void PropsItemDelegate::useCount() {
  // Lowers just the button's copy; PropsWidget::onPropClickedCB() takes the item from GateMgr's
  // stock beforehand.
  --itemCount;
  showCount();
}

void PropsItemDelegate::resetItemCount() {
  itemCount = GateMgr::getInstance()->getItemCount(itemType);
  showCount();
}

void PropsItemDelegate::showCount() {
  if (countLabel) countLabel->setString("x" + std::to_string(itemCount));
}

const std::string& PropsItemDelegate::getCountText() const { return countLabel ? countLabel->getString() : kNoText; }

void PropsItemDelegate::setWorking(int seconds) {
  // A restart while working first drops the old pulse and then the old cover, and the countdown
  // running on that cover goes with it, so it cannot end the new period early.
  stopPulse();
  stage::Action* pulse = stage::RepeatForever::create(
      stage::Sequence::create(stage::ScaleTo::create(0.1f, 1.2f), stage::ScaleTo::create(0.1f, 1.0f)));
  pulse->setTag(kPulseTag);
  runAction(pulse);
  removeCover();
  if (gameBoard) gameBoard->setUseSuchGameStatus(itemType);
  if (stage::Sprite* picture = stage::Sprites::create("quenz/propcover.png")) {
    coverTimer = stage::ProgressBar::create(picture);
    coverTimer->setType(stage::ProgressBar::Type::Radial);
    coverTimer->setReverseDirection(true);
    coverTimer->setPosition(node ? node->getPosition() : stage::Vec2(size.width / 2, size.height / 2));
    addChild(coverTimer, kCoverZ);
  }
  // The duration is settled before it is used twice, for the energy time and for the countdown, so
  // both get the same seconds.
  if (seconds == 0) seconds = GateMgr::getInstance()->getPropCurrLevelDuration(itemType, -1);
  if (itemType == kIronSkin) MapNpcMgr::getInstance()->addEnergyTime(seconds);
  auto duration = static_cast<float>(seconds);
  stage::CallFunc* finished = stage::CallFunc::create(stage::Callback(this, &PropsItemDelegate::onCooldownFinished));
  // Without its picture the countdown runs on the button itself.
  if (coverTimer) coverTimer->runAction(stage::Sequence::create(stage::ProgressFromTo::create(duration, 100, 0), finished));
  else runAction(stage::Sequence::create(stage::Delay::create(duration), finished));
  working = true;
  setEnabled(false);
}

void PropsItemDelegate::stopPulse() {
  stopActionByTag(kPulseTag);
  // The pulse may be cut off anywhere between scale 1 and 1.2, so the normal size is restored by
  // hand.
  setScale(1);
}

void PropsItemDelegate::onCooldownFinished(stage::Node*, void*) {
  // Everything setWorking() switched on is undone here, and the board is told last, when the
  // button is already idle again.
  working = false;
  setEnabled(true);
  stopPulse();
  removeCover();
  if (gameBoard) gameBoard->setUnuseSuchGameStatus(itemType);
}

void PropsItemDelegate::removeCover() {
  if (!coverTimer) return;
  coverTimer->removeFromParent(true);
  coverTimer = nullptr;
}

float PropsItemDelegate::getCoverPercent() const { return coverTimer ? coverTimer->getPercentage() : 0; }

// A run that ends takes its effects along (the board clears its status word), so
// a countdown still running is simply dropped.
void PropsItemDelegate::stopProp() {
  // Reaches the countdown that runs on the button itself when the cover picture is absent. An idle
  // button is spared, so a bar entrance still in progress goes on.
  if (working) stopAllActions();
  working = false;
  stopPulse();
  removeCover();
  setEnabled(true);
}

void PropsItemDelegate::pauseGame() {
  pauseSchedulerAndActions();
  // The cover is a node with its own actions, so pausing the button does not hold the countdown;
  // both have to be paused and resumed together.
  if (coverTimer) coverTimer->pauseSchedulerAndActions();
}

void PropsItemDelegate::resumeGame() {
  resumeSchedulerAndActions();
  if (coverTimer) coverTimer->resumeSchedulerAndActions();
}

void PropsItemDelegate::touchPressEvent(stage::Touch* touch) {
  setScale(1.1f);
  BasNodeDelegateWidget::touchPressEvent(touch);
}

void PropsItemDelegate::touchReleaseEvent(stage::Touch* touch) {
  setScale(1.0f);
  BasNodeDelegateWidget::touchReleaseEvent(touch);
}
