#pragma once
// A clipped window onto a larger content: the content node moves inside the
// view (its position is the content offset; (0, 0) puts the content's lower-left
// corner on the view's), limited so that the content always covers the view
// along the scrolling axes. The view's content size is the clip rectangle.
//
// Touches come from the view's owner (call onTouchBegan / Moved / Ended; the
// view does not register for touches itself, so the owner decides who gets
// them). The view registers itself for the mouse wheel while it is on stage.
//
//   state        event                    result
//   resting      touch begins in the view taken; any glide or bounce stops
//   resting      touch begins outside     not taken (outside also where an enclosing
//                                         clipping node cuts the view away)
//   dragging     touch moves              content follows along the scrolling axes;
//                                         beyond a limit it follows at half speed
//   dragging     touch ends               gliding with the finger's speed over its last
//                                         0.1 s of movement (none when it was held still),
//                                         or bouncing when beyond a limit
//   dragging     touch cancelled          as a touch that ends
//   gliding      each step                speed decays; past a limit it decays fast
//                                         and then the content bounces back
//   bouncing     each step                eases back to the nearest limit
//   any          wheel over the view      wheel up shows what is above (left), wheel
//                                         down what is below (right); stops at the limits
//   at a limit   wheel towards it         not consumed: the turn goes on to the wheel
//                                         handlers after the view (an enclosing view)
//   any          scrolling disabled       touches are not taken, the wheel is ignored
// Every change of the offset tells the listener.
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/runtime/TouchHandler.h"
#include "engine/scene/ClippingNode.h"

namespace stage {

class ScrollViewListener;
class Touch;

class ScrollView : public ClippingNode, public TouchHandler {
 public:
  enum class Direction { Horizontal, Vertical, Both };
  // Points the content moves per wheel notch.
  static constexpr float kWheelStep = 40;

  // A view of viewSize showing content (may be null) in its moving content
  // node. Queued for releaseLater().
  static ScrollView* create(Size viewSize, Node* content = nullptr);
  ~ScrollView() override;
  const char* className() const override { return "ScrollView"; }

  void setViewSize(Size size);
  Size getViewSize() const { return getContentSize(); }
  // The node that moves; what it holds is the content.
  Node* getContentNode() const { return contentNode_; }
  // The scrolled extent; the offset is clamped to the new limits.
  void setInnerSize(Size size);
  Size getInnerSize() const { return contentNode_->getContentSize(); }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setListener(ScrollViewListener* listener) { listener_ = listener; }
  // Disabled, the view takes no touches and ignores the wheel.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  // Wheel handlers are asked in ascending priority.
  void setWheelPriority(int priority);

  // Moves the content to offset (clamped when bouncing is off); animated, it
  // eases there over a few steps.
  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const { return contentNode_->getPosition(); }
  // The lowest offset along each axis (the content's far end at the view's edge); the highest is (0, 0).
  Vec2 minContainerOffset() const;
  bool isDragging() const { return dragging_; }
  // True while the content glides, bounces or eases to an offset.
  bool isMoving() const { return velocity_.x != 0 || velocity_.y != 0 || target_.has_value(); }

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;
  bool onWheel(Vec2 location, float dx, float dy) override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  ScrollView() = default;
  // The offset pulled inside the limits along the scrolling axes.
  Vec2 clamped(Vec2 offset) const;
  // Zero for the axes the view does not scroll along.
  Vec2 alongAxes(Vec2 v) const;
  bool containsWorldPoint(Vec2 world) const;
  bool shownOnStage() const;
  void moveTo(Vec2 offset);
  // Drops the moves older than the speed window; the newest of them marks where the window's moves started.
  void forgetOldMoves();
  // Points per step over the speed window, or zero when the finger was held still.
  Vec2 flingSpeed();
  void endDrag();
  void glide();
  void ease();

  Node* contentNode_ = nullptr;
  ScrollViewListener* listener_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool touchEnabled_ = true;
  bool bounce_ = true;
  bool dragging_ = false;
  int wheelPriority_ = 0;
  struct Move {
    uint64_t step;
    Vec2 delta;
  };
  // The moves of the current drag inside the speed window, oldest first, and the
  // step the first of them started from (the press or the last move before the window).
  std::deque<Move> moves_;
  uint64_t movesStartStep_ = 0;
  Vec2 velocity_;
  std::optional<Vec2> target_;
};

}  // namespace stage
