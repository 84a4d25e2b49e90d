/*
 * Draws the ring round the focused node and refits it every step. The navigator is asked first to
 * replace a target that can no longer be reached; the ring then shows or hides according to the
 * target left after that.
 */
#include "game/ui/FocusFrame.h"

#include "game/ui/BorderImageSkin.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/TouchNode.h"

namespace uilib {

FocusFrame* FocusFrame::create() {
  auto* frame = new FocusFrame();
  frame->releaseLater();
  frame->ring_ = BorderImageSkin::create({64, 64}, "focus");
  if (frame->ring_) frame->addChild(frame->ring_);
  frame->setVisible(false);
  frame->scheduleUpdate();
  return frame;
}

void FocusFrame::follow(TouchNode* target) {
  target_.reset(target);
  update(0);
}

TouchNode* FocusFrame::target() const { return target_.get(); }

void FocusFrame::update(float) {
  // This may call follow(), and so update(), from inside. The nested call ends because the target
  // then matches, and target_ is read only afterwards.
  FocusNavigator::getInstance()->keepFocusReachable();
  TouchNode* target = target_.get();
  bool shown = target && target->isOnStage() && TouchNode::isShownUpToRoot(target);
  setVisible(shown);
  if (shown) fitTo(target->worldBoundingBox());
}

void FocusFrame::fitTo(const stage::Rect& box) {
  // A box of 100 x 40 gets a ring of 112 x 52, 6 points out on each side.
  stage::Size size{box.size.width + 2 * kMargin, box.size.height + 2 * kMargin};
  setContentSize(size);
  setPosition(getParent() ? getParent()->convertToNodeSpace(box.origin) - stage::Vec2(kMargin, kMargin)
                          : box.origin);
  if (!ring_) return;
  if (ring_->getFrameSize().width != size.width || ring_->getFrameSize().height != size.height)
    ring_->setFrameSize(size);
  ring_->setPosition({0, 0});
}

}  // namespace uilib
