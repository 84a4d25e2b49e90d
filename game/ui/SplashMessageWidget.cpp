/*
 * Shows a short text notice over a host and takes it away again. The constructor measures the
 * text, sizes the box around it, prepares both move actions and hangs the notice on the host. The
 * end of the entrance leads to the wait or straight to the exit, and the end of the exit reports
 * and removes the notice.
 */
#include "game/ui/SplashMessageWidget.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "game/ui/BasLabel.h"
#include "game/ui/BorderImageSkin.h"
#include "game/ui/UiNodeActionFactory.h"

namespace uilib {
namespace {

constexpr int kNoticeZOrder = 10000;
constexpr int kEaseSineInOut = 9;
constexpr int kGrowHorizontally = 7;
constexpr int kShrinkVertically = 8;

}  // namespace

SplashMessageWidget::SplashMessageWidget(TouchNode* host, const std::string& text, const std::string& bgTheme,
                                         const std::string& fontName, float fontSize, stage::Color color) {
  label = new BasLabel();
  addChild(label, 1);
  label->setCenterIn("parent");
  const stage::Size labelSize = fitLabel(text, 0.8f * host->getAnchoredWidth(), fontName, fontSize, color);
  const float w = 1.1f * labelSize.width;
  setWidth(w);
  // A 300 x 40 text gives a width of 330 and a height of max(44, 110) = 110.
  setHeight(std::max(1.1f * labelSize.height, w / 3));
  if (!bgTheme.empty()) setSkin(BorderImageSkin::create(labelSize, bgTheme));
  UiNodeActionFactory* factory = UiNodeActionFactory::getInstance();
  moveInAction = factory->getMoveActionByName("movein");
  moveInAction->ease = kEaseSineInOut;
  moveInAction->inKind = kGrowHorizontally;
  moveInAction->setFinishCB(this, &SplashMessageWidget::onEntered, this);
  moveOutAction = factory->getMoveActionByName("moveout");
  moveOutAction->ease = kEaseSineInOut;
  moveOutAction->outKind = kShrinkVertically;
  moveOutAction->setFinishCB(this, &SplashMessageWidget::onExited, this);
  // Goes past TouchNode::addChild, so the host's layout neither lists nor moves the notice, and
  // the notice lays itself out as a top node.
  host->stage::Node::addChild(this, kNoticeZOrder);
  setAnchorPoint({0.5f, 0.5f});
  setPosition(host->getAnchoredWidth() / 2, host->getAnchoredHeight() / 2);
  layout(true);
}

stage::Size SplashMessageWidget::fitLabel(const std::string& text, float widest, const std::string& fontName,
                                          float fontSize, stage::Color color) {
  const std::string font = fontName.empty() ? "times" : fontName;
  stage::Size size;
  label->setLabelInfo(text, "", {0, 0}, font, static_cast<int>(fontSize), color);
  // Measured without a width limit first, so a short text keeps its natural width; only a text
  // wider than widest is set again to wrap.
  label->getPreferedSize(size);
  if (size.width > widest) {
    label->setLabelInfo(text, "", {widest, 0}, font, static_cast<int>(fontSize), color);
    label->getPreferedSize(size);
  }
  return size;
}

void SplashMessageWidget::setMoveInTime(float seconds) { moveInAction->duration = seconds; }

void SplashMessageWidget::setMoveOutTime(float seconds) { moveOutAction->duration = seconds; }

void SplashMessageWidget::onEntered(stage::Node*, void*) {
  if (delayTime > 0) {
    scheduleOnce("splash.stay", [this](float) { moveOut(); }, delayTime);
  } else {
    moveOut();
  }
}

void SplashMessageWidget::onExited(stage::Node*, void*) {
  stage::Ref<SplashMessageWidget> keep(this);  // the call-back may drop the host's hold
  // Called while the notice is still attached to the host; the removal follows.
  finishedCB(this, nullptr);
  removeFromParent(true);
}

}  // namespace uilib
