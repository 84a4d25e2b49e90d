/*
 * Builds a dial with a turning needle and turns the angle at which it is stopped into a factor.
 * startPage rebuilds the contents and sets the page waiting; the first press stops the needle,
 * stores the factor and passes its address to the listener. The waiting flag lets one press
 * through per dial and also decides whether the page is hidden when its exit ends. The dimming
 * layer is made during layout, because it needs the page's size.
 */
#include "game/screens/StartPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/content/Sprites.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/UiNodeActionFactory.h"

namespace {

constexpr float kMinFactor = 0.2f;
const stage::Vec2 kNeedlePivot{133, 149};
const stage::Size kStartButtonSize{131, 141};
const char* const kDialPicture = "quenz/startpage/startbg.png";
const char* const kNeedlePicture = "quenz/startpage/starthand.png";
const char* const kFacePicture = "quenz/startpage/startbutton.png";

uilib::BasNodeAction* fromAbove(const char* name) {
  uilib::BasNodeAction* action = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName(name);
  action->ease = 0;
  action->inKind = 3;
  action->outKind = 3;
  return action;
}

uilib::BasWidget* imageWidget(const char* image) {
  stage::Sprite* sprite = stage::Sprites::create(image);
  // A missing picture gives an empty widget instead of null, so callers can name it, place it and
  // add children without a test.
  return sprite ? new uilib::BasNodeDelegateWidget(sprite, stage::Size()) : new uilib::BasWidget();
}

}  // namespace

StartPage::StartPage(uilib::BasWidget* parent) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
  moveInAction = fromAbove("movein");
  moveInAction->setFinishCB(this, &StartPage::onMovedIn, this);
  moveOutAction = fromAbove("moveout");
  moveOutAction->setFinishCB(this, &StartPage::onMovedOut, this);
}

std::vector<std::string> StartPage::pictures() { return {kDialPicture, kNeedlePicture, kFacePicture}; }

void StartPage::startPage() {
  delAllChild();
  // The old needle went with the old dial, so the pointer is cleared in case no new one can be
  // made.
  needle = nullptr;
  uilib::BasWidget* dial = imageWidget(kDialPicture);
  addChild(dial, 1);
  dial->setName("dial");
  dial->setCenterIn("parent");
  // The cast fails when the dial picture did not load. The page then has no needle, and a press
  // counts as angle 0, which gives the lowest factor.
  if (auto* picture = dynamic_cast<uilib::BasNodeDelegateWidget*>(dial)) {
    needle = stage::Sprites::create(kNeedlePicture);
    if (needle) {
      needle->setName("needle");
      // The needle turns about its anchor point, which is set on kNeedlePivot in the dial
      // picture's own coordinates.
      needle->setAnchorPoint({0.5f, 1});
      needle->setPosition(kNeedlePivot);
      picture->getNode()->addChild(needle, 1);
      auto speed = static_cast<float>(lrand48() % 360 + 720);
      needle->runAction(stage::RepeatForever::create(stage::RotateBy::create(1, speed)));
    }
  }
  startButton = new uilib::BasButton();
  startButton->setButtonInfo("", "fonts/uifontsmall.fnt", "", kStartButtonSize, stage::Color::white());
  dial->addChild(startButton, 2);
  startButton->setName("startButton");
  startButton->setWidth(kStartButtonSize.width);
  startButton->setHeight(kStartButtonSize.height);
  startButton->setHorizontal("parent", 0.448f);
  startButton->setVertical("parent", 0.48f);
  startButton->setClickCB(this, &StartPage::onStartButtonClicked);
  uilib::BasWidget* face = imageWidget(kFacePicture);
  startButton->addChild(face, 1);
  face->setCenterIn("parent");
  waiting = true;
  // This is cleared before layout starts the entrance, so it cannot overwrite the true that
  // onMovedIn sets at its end.
  entered = false;
  setVisible(true);
  layout(true);
}

float StartPage::factorOfAngle(int degrees) {
  // The remainder of a negative number is negative in C++, so 360 is added and the remainder taken
  // again: -90 becomes 270.
  int a = ((degrees % 360) + 360) % 360;
  float f = kMinFactor;
  if (a > 160 && a < 200) f = 1;
  else if (a >= 200 && a <= 340) f = 1 - static_cast<float>(a - 200) / 140;
  else if (a >= 20 && a <= 160) f = static_cast<float>(a - 20) / 140;
  // The slopes run down to 0 at their outer ends, and this lifts them to 0.2. Angle 90 gives 70 /
  // 140 = 0.5 and stays, while angle 30 gives 10 / 140, about 0.07, and becomes 0.2.
  return std::max(f, kMinFactor);
}

// A second press (the page is still moving out) starts nothing more.
void StartPage::onStartButtonClicked(stage::Node*, void*) {
  if (!waiting) return;
  waiting = false;
  int a = 0;
  if (needle) {
    // The needle is stopped before its angle is read, so the picture stays at the angle that was
    // scored. A rotation of 899.7 is cut to 899, which factorOfAngle wraps to 179 for the full
    // factor of 1.
    needle->stopAllActions();
    a = static_cast<int>(std::trunc(needle->getRotation()));
  }
  factor = factorOfAngle(a);
  startListener(this, &factor);
}

void StartPage::layoutCompleted() {
  BasWidget::layoutCompleted();
  // Layout can run many times, but one layer is enough. It is made after the base class has
  // finished, when the anchored width and height are known, and at -1 it lies behind the dial.
  if (dimLayer) return;
  dimLayer = stage::ColorLayer::create(stage::Color(0, 0, 0, 128), getAnchoredWidth(), getAnchoredHeight());
  dimLayer->setPosition(0, 0);
  addChild(dimLayer, -1);
}

void StartPage::onMovedOut(stage::Node*, void*) {
  // If startPage has been called again in the meantime, waiting is true and the new dial must stay
  // visible.
  if (!waiting) setVisible(false);
}
