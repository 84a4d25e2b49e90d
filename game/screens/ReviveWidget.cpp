/*
 * Runs the revive offer as a chain of call-backs. The end of the entrance starts the heart's fall,
 * and the landing starts the one-second ticks and opens the button. A touch and the last tick both
 * go through leave, which records the outcome in revived and starts the exit; when the exit ends,
 * that flag picks the listener to call. The revive mode is settled before the fall and decides
 * both the caption under the heart and what a touch takes.
 */
#include "game/screens/ReviveWidget.h"

#include <iterator>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/core/Ref.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"
#include "game/shell/GameBoard.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/UiNodeActionFactory.h"

namespace {

const char* const kFont = "fonts/uifontsmall.fnt";
constexpr float kHeartDrop = 500;
constexpr float kHeartFallSeconds = 0.5f;
constexpr int kCountdownSeconds = 4;
constexpr float kHeartSize = 160;
constexpr int kBackZ = 0, kRingZ = 1, kHeartZ = 2, kLabelZ = 3;
const char* const kHeartPicture = "quenz/revivered.png";
const char* const kRingPicture = "quenz/reviverot.png";
// The kind of revive, by ReviveMode.
const char* const kKindPictures[] = {"quenz/revive/freerevive.png", "quenz/revive/itemrevive.png",
                                     "quenz/revive/moneyrevive.png"};

// The entrance and the exit share these settings and differ in name and duration, so a change here
// affects both.
uilib::BasNodeAction* verticalScaleAction(const char* name, float seconds) {
  uilib::BasNodeAction* action = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName(name);
  action->ease = 0;
  action->inKind = 8;
  action->outKind = 8;
  action->duration = seconds;
  return action;
}

}  // namespace

ReviveWidget::ReviveWidget(GameBoard* board, uilib::BasWidget* parent) : gameBoard(board) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
  moveInAction = verticalScaleAction("movein", 0.1f);
  moveInAction->setFinishCB(this, &ReviveWidget::onMoveInFinished, this);
  moveOutAction = verticalScaleAction("moveout", 0.1f);
  moveOutAction->setFinishCB(this, &ReviveWidget::onMoveOutFinished, this);
  heartButton = new uilib::BasButton();
  heartButton->setButtonInfo("", kFont, "", {kHeartSize, kHeartSize}, stage::Color::white());
  addChild(heartButton, kLabelZ);
  heartButton->setName("heartButton");
  heartButton->setWidth(kHeartSize);
  heartButton->setHeight(kHeartSize);
  heartButton->setCenterIn("parent");
  // The button stays closed until onHeartMoveInFinished opens it, so a touch during the fall takes
  // no revive.
  heartButton->setCanTouch(false);
  heartButton->setClickCB(this, &ReviveWidget::onHeartClicked);
  spareWidget = new uilib::BasWidget();
  addChild(spareWidget, kBackZ);
  spareWidget->setFill("parent");
}

std::vector<std::string> ReviveWidget::pictures() {
  std::vector<std::string> files{kHeartPicture, kRingPicture};
  files.insert(files.end(), std::begin(kKindPictures), std::end(kKindPictures));
  return files;
}

// The button is open only between the landing and leave. The leaving flag also keeps the answer
// false if the button were opened again during the exit.
bool ReviveWidget::isCounting() const { return heartButton->canTouch() && !leaving; }

// The entrance replays after every layout of the parent; the heart falls once.
void ReviveWidget::onMoveInFinished(stage::Node*, void*) {
  if (heartSprite) return;
  stage::Size size = layoutSpaceSize();
  heartSprite = stage::Sprites::create(kHeartPicture);
  // The mode is chosen before the picture is tested, because both ways on from here end in
  // showReviveKind, which reads it.
  reviveMode = chooseReviveMode();
  // Without a heart picture there is nothing to animate, so the landing step is called directly
  // and the offer still counts down and takes touches.
  if (!heartSprite) {
    onHeartMoveInFinished(nullptr, nullptr);
    return;
  }
  // The heart starts 500 above the centre and the move takes it down by the same 500, so it lands
  // exactly on the centre, where the ring and the label are placed too.
  heartSprite->setPosition(size.width / 2, size.height / 2 + kHeartDrop);
  addChild(heartSprite, kHeartZ);
  stage::IntervalAction* fall = stage::MoveBy::create(kHeartFallSeconds, {0, -kHeartDrop});
  heartSprite->runAction(stage::Sequence::create(
      stage::EaseAction::create(fall, stage::Easing::BackInOut),
      stage::CallFunc::create(stage::Callback(this, &ReviveWidget::onHeartMoveInFinished))));
}

// Free revives are used up before props from the stock. A null board skips the free kind, so
// kFreeRevive is never returned without a board.
int ReviveWidget::chooseReviveMode() const {
  if (gameBoard && gameBoard->getFreeReviveNum() >= 1) return kFreeRevive;
  if (GateMgr::getInstance()->getItemCount(kRevivePropType) > 0) return kPropRevive;
  return kMoneyRevive;
}

void ReviveWidget::onHeartMoveInFinished(stage::Node*, void*) {
  stage::Size size = layoutSpaceSize();
  stage::Vec2 centre(size.width / 2, size.height / 2);
  ringSprite = stage::Sprites::create(kRingPicture);
  if (ringSprite) {
    ringSprite->setPosition(centre);
    addChild(ringSprite, kRingZ);
    ringSprite->runAction(stage::RepeatForever::create(stage::RotateBy::create(1, 360)));
  }
  // The label opens with 4 and the ticks show 3, 2, 1 and 0, so the fourth tick ends the offer.
  countdown = kCountdownSeconds;
  countLabel = stage::BitmapLabel::create(std::to_string(countdown), kFont);
  if (countLabel) {
    countLabel->setName("countLabel");
    countLabel->setPosition(centre);
    addChild(countLabel, kLabelZ);
  }
  schedule(&ReviveWidget::onChangeTime, 1, kRepeatForever, 1);
  heartButton->setCanTouch(true);
  showReviveKind();
  // showReviveKind has just added children to the button, and this layout gives them their places.
  heartButton->layout(true);
  revived = false;
}

// Under the heart: the kind of revive and, for free and prop revives, how many are left.
void ReviveWidget::showReviveKind() {
  // The mode is used as the array index, so the order of kKindPictures must match the values of
  // ReviveMode: 0 free, 1 prop, 2 money.
  stage::Sprite* picture = stage::Sprites::create(kKindPictures[reviveMode]);
  if (!picture) return;
  auto* kind = new uilib::BasNodeDelegateWidget(picture, stage::Size());
  heartButton->addChild(kind, 1);
  kind->setName("reviveKind");
  kind->setHorizontal("parent", 0.5f);
  kind->setTop("parent", uilib::AnchorType::Bottom);
  // A plain revive has no stock to count, so its picture stays centred under the heart.
  if (reviveMode == kMoneyRevive) return;
  // The picture moves 20 to the left to make room for the count on its right.
  kind->horOffset = -20;
  // The board needs no null test here, since chooseReviveMode gives kFreeRevive only when there is
  // one. With two left the text reads "(x2)".
  int left = reviveMode == kFreeRevive ? gameBoard->getFreeReviveNum()
                                       : GateMgr::getInstance()->getItemCount(kRevivePropType);
  stage::BitmapLabel* text = stage::BitmapLabel::create("(x" + std::to_string(left) + ")", kFont);
  if (!text) return;
  text->setColor(stage::Color(255, 0, 0));
  auto* count = new uilib::BasNodeDelegateWidget(text, 0.8f);
  heartButton->addChild(count, 1);
  count->setName("reviveLeft");
  count->setLeft("reviveKind", uilib::AnchorType::Right);
  count->setVertical("reviveKind", 0.5f);
}

// The label and the pulse come before the test for zero, so "0" is shown while the page moves out.
void ReviveWidget::onChangeTime(float) {
  --countdown;
  if (countLabel) countLabel->setString(std::to_string(countdown));
  pulseHeart();
  if (countdown <= 0) leave(false);
}

// Both scales are absolute, so each pulse ends at 1.0 and repeated pulses do not make the heart
// grow. The whole pulse takes 0.1 s, well within the one-second tick.
void ReviveWidget::pulseHeart() {
  if (!heartSprite) return;
  heartSprite->runAction(stage::Sequence::create(stage::ScaleTo::create(0.05f, 1.1f), stage::ScaleTo::create(0.05f, 1.0f)));
}

void ReviveWidget::onHeartClicked(stage::Node*, void*) {
  // This guard keeps a second click during the exit from taking another free revive or prop.
  if (!isCounting()) return;
  if (reviveMode == kFreeRevive && gameBoard) {
    gameBoard->useFreeReviveNum();
  } else if (reviveMode == kPropRevive) {
    // The prop is taken and the user info saved before the exit starts, so the cost does not wait
    // for the animation or the listener. kMoneyRevive matches neither branch and goes straight to
    // leave.
    GateMgr::getInstance()->addItemNum(kRevivePropType, -1);
    GateMgr::getInstance()->saveUserInfo();
  }
  leave(true);
}

// Ticks stop and the button closes before the exit starts, so neither can call leave again while
// the page moves out. The outcome is kept in revived because the listener is called only when the
// exit has ended.
void ReviveWidget::leave(bool revivedNow) {
  unschedule(&ReviveWidget::onChangeTime);
  heartButton->setCanTouch(false);
  leaving = true;
  revived = revivedNow;
  moveOut();
}

void ReviveWidget::onMoveOutFinished(stage::Node*, void*) {
  // The offer leaves its parent first, so that what the listener lays out on
  // the same parent (the finish page) no longer meets it.
  stage::Ref<ReviveWidget> keep(this);
  // The reference held in keep matters here: delChild may drop the parent's hold on this widget,
  // yet revived and the call-backs are still read afterwards.
  if (parent()) parent()->delChild(this, true);
  if (revived) reviveCB(nullptr);
  else timeoutCB(nullptr);
}

void ReviveWidget::onShopMoveOutFinished(stage::Node*, void*) {
  // Once the offer is leaving or has run down, a closing shop must not start the ticks again. The
  // countdown is not reset, so it goes on from the number on the label.
  if (leaving || countdown <= 0) return;
  schedule(&ReviveWidget::onChangeTime, 1, kRepeatForever, 1);
}
