/*
 * Scrolls a content node by drag, wheel, glide or easing. A drag moves the content directly and
 * records its recent moves, from which endDrag() derives a glide velocity, or sets a target when
 * the content lies beyond a limit. update() then advances one of these per step, the target taking
 * precedence over the velocity. Offset changes made here go through moveTo(), which also calls the
 * listener, and a new touch, an accepted wheel turn or setContentOffset() cancels the motion under
 * way.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/ScrollViewListener.h"

namespace stage {
namespace {

// Per step: how much of its speed a glide keeps inside and beyond the limits.
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideKeepBeyond = 0.5f;
// A glide slower than this (points per step) stops.
constexpr float kRestSpeed = 0.2f;
// Per step, an easing move covers this share of the way left; closer than kSnap it arrives.
constexpr float kEaseShare = 0.25f;
constexpr float kSnap = 0.5f;
// A finger held still this many steps before lifting leaves no speed.
constexpr unsigned kStillSteps = 3;
// The fling speed is the finger's over this many steps (0.1 s), so it does not
// depend on how often the mouse reports.
constexpr uint64_t kSpeedWindowSteps = 6;

uint64_t stepNow() { return Director::shared().getTotalFrames(); }

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* content) {
  auto* view = new ScrollView();
  view->releaseLater();
  view->setContentSize(viewSize);
  view->contentNode_ = Node::create();
  view->addChild(view->contentNode_);
  if (content) view->contentNode_->addChild(content);
  return view;
}

ScrollView::~ScrollView() { TouchDispatcher::shared().removeWheelHandler(this); }

void ScrollView::setViewSize(Size size) {
  setContentSize(size);
  // The limits depend on the view size, so the offset is clamped again; the listener is called
  // even if it stays the same.
  moveTo(clamped(getContentOffset()));
}

void ScrollView::setInnerSize(Size size) {
  contentNode_->setContentSize(size);
  moveTo(clamped(getContentOffset()));
}

void ScrollView::setWheelPriority(int priority) {
  wheelPriority_ = priority;
  // Off stage the priority is only stored, and onEnter() registers with it.
  if (isOnStage()) TouchDispatcher::shared().addWheelHandler(this, priority);
}

Vec2 ScrollView::minContainerOffset() const {
  const Size view = getViewSize(), inner = getInnerSize();
  // A view 100 wide over content 300 wide gives -200. Content smaller than the view gives 0, which
  // pins it at the origin and keeps the lower bound from exceeding the upper one in clamped().
  return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::alongAxes(Vec2 v) const {
  if (direction_ == Direction::Vertical) v.x = 0;
  if (direction_ == Direction::Horizontal) v.y = 0;
  return v;
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  const Vec2 low = minContainerOffset();
  if (direction_ != Direction::Vertical) offset.x = std::clamp(offset.x, low.x, 0.0f);
  if (direction_ != Direction::Horizontal) offset.y = std::clamp(offset.y, low.y, 0.0f);
  return offset;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  velocity_ = {};
  target_.reset();
  // The goal is clamped whether or not bouncing is enabled.
  const Vec2 goal = clamped(offset);
  if (animated) {
    target_ = goal;
  } else {
    moveTo(goal);
  }
}

bool ScrollView::containsWorldPoint(Vec2 world) const {
  return Rect(Vec2(), getViewSize()).containsPoint(convertToNodeSpace(world)) && !clipsOut(this, world);
}

bool ScrollView::shownOnStage() const {
  if (!isOnStage()) return false;
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

void ScrollView::moveTo(Vec2 offset) {
  contentNode_->setPosition(offset);
  // The listener is a plain pointer and is not owned, so it must be cleared before the listener is
  // destroyed.
  if (listener_) listener_->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (!touchEnabled_ || !shownOnStage() || !containsWorldPoint(touch->getLocation())) return false;
  dragging_ = true;
  velocity_ = {};
  target_.reset();
  moves_.clear();
  movesStartStep_ = stepNow();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  if (!dragging_) return;
  // Both points are converted before subtracting, so the content keeps up with the finger even if
  // the view is scaled or rotated.
  Vec2 delta = alongAxes(convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation()));
  const Vec2 offset = getContentOffset(), inside = clamped(offset);
  if (bounce_) {
    if (offset.x != inside.x) delta.x *= 0.5f;
    if (offset.y != inside.y) delta.y *= 0.5f;
  }
  forgetOldMoves();
  moves_.push_back({stepNow(), delta});
  moveTo(bounce_ ? offset + delta : clamped(offset + delta));
}

void ScrollView::forgetOldMoves() {
  const uint64_t now = stepNow();
  while (!moves_.empty() && now - moves_.front().step >= kSpeedWindowSteps) {
    // The dropped move's step becomes the start of the time covered by the moves that remain. With
    // moves at steps 102, 104, 106 and 108, the one at 108 drops 102; the three left span 108 -
    // 102 = 6 steps, so 10 points each give a speed of 5.
    movesStartStep_ = moves_.front().step;
    moves_.pop_front();
  }
}

Vec2 ScrollView::flingSpeed() {
  forgetOldMoves();
  if (moves_.empty() || stepNow() - moves_.back().step > kStillSteps) return {};
  Vec2 moved;
  for (const Move& move : moves_) moved = moved + move.delta;
  // A press and its only move can fall in the same step, which would otherwise divide by zero.
  const uint64_t steps = std::max<uint64_t>(1, moves_.back().step - movesStartStep_);
  return moved * (1.0f / static_cast<float>(steps));
}

void ScrollView::onTouchEnded(Touch*) { endDrag(); }

void ScrollView::onTouchCancelled(Touch*) { endDrag(); }

void ScrollView::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // The speed must be taken before the moves are cleared.
  velocity_ = flingSpeed();
  moves_.clear();
  const Vec2 inside = clamped(getContentOffset());
  if (inside != getContentOffset()) {
    velocity_ = {};
    target_ = inside;
  }
}

bool ScrollView::onWheel(Vec2 location, float dx, float dy) {
  if (!touchEnabled_ || !shownOnStage() || !containsWorldPoint(location)) return false;
  Vec2 step;
  if (direction_ == Direction::Horizontal) {
    // A horizontal view also accepts a purely vertical wheel: dx 0 and dy -1 move the content 40
    // points left.
    step.x = (dx != 0 ? -dx : dy) * kWheelStep;
  } else {
    step = {-dx * kWheelStep, -dy * kWheelStep};
  }
  // At the limit in the wheel's direction the turn is left to what lies below.
  const Vec2 goal = clamped(getContentOffset() + alongAxes(step));
  if (goal == getContentOffset()) return false;
  velocity_ = {};
  target_.reset();
  moveTo(goal);
  return true;
}

void ScrollView::onEnter() {
  ClippingNode::onEnter();
  TouchDispatcher::shared().addWheelHandler(this, wheelPriority_);
  scheduleUpdate();
}

void ScrollView::onExit() {
  TouchDispatcher::shared().removeWheelHandler(this);
  // Leaving the stage drops the drag without a fling, and a later touch end is then ignored by
  // endDrag().
  dragging_ = false;
  ClippingNode::onExit();
}

// The elapsed time is unused because speeds and easing are counted per step.
void ScrollView::update(float) {
  if (dragging_) return;
  if (target_) {
    ease();
  } else if (velocity_.x != 0 || velocity_.y != 0) {
    glide();
  }
}

void ScrollView::glide() {
  Vec2 offset = getContentOffset() + velocity_;
  const Vec2 inside = clamped(offset);
  const bool beyond = inside != offset;
  if (!bounce_) offset = inside;
  // Past a limit a speed of 10 falls to 5, 2.5, 1.25 and so on, dropping below kRestSpeed at the
  // sixth step; easing back then takes over.
  velocity_ = velocity_ * (beyond ? kGlideKeepBeyond : kGlideKeep);
  if ((!bounce_ && beyond) || std::hypot(velocity_.x, velocity_.y) < kRestSpeed) {
    velocity_ = {};
    if (beyond && bounce_) target_ = inside;
  }
  // Moving last lets the listener set a new offset without this step overwriting it.
  moveTo(offset);
}

void ScrollView::ease() {
  const Vec2 offset = getContentOffset(), way = *target_ - offset;
  // Each step leaves three quarters of the way, 100 points becoming 75 and then 56.25, so without
  // the snap the move would trail on.
  if (std::hypot(way.x, way.y) < kSnap) {
    moveTo(*target_);
    target_.reset();
    return;
  }
  moveTo(offset + way * kEaseShare);
}

}  // namespace stage
