#pragma once
// The inside of a scroll area: an invisible box filling the area that, once
// laid out, owns the engine scroll view clipped to its size and passes touches
// to it. Items that forward their touches report them here too, and a gesture
// that moved more than 5 points from its press is a drag whose release the
// item does not get (so scrolling a list never clicks an item).
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "game/ui/NullFrame.h"

namespace stage {
class ScrollView;
}

namespace uilib {

class BasScrollArea;

class ScrollViewDelegate : public NullFrame {
 public:
  // Points a touch must move from its press to count as a drag.
  static constexpr float kDragDistance = 5;

  explicit ScrollViewDelegate(BasScrollArea* owner);
  const char* className() const override { return "ScrollViewDelegate"; }

  // Makes the scroll view around node (content size contentSize); refused, with
  // one log line, before the first layout or when a scroll view exists.
  bool setContainer(stage::Node* node, const stage::Size& contentSize, bool vertical);
  // Places node for a new content size, keeping the scroll offset.
  void updateContainer(stage::Node* node, const stage::Size& contentSize, bool vertical);
  stage::ScrollView* getScrollView() const { return scrollView; }
  void setUserCanScroll(bool b) { userCanScroll = b; }
  bool isUserCanScroll() const { return userCanScroll; }
  bool isDragged() const { return dragged; }

  // The scroll view's wheel comes before (after) the nodes this box comes before (after).
  void setTouchPriorityFinished() override;
  // The scroll view follows the box's size.
  void finishLayout() override;
  void touchPressEvent(stage::Touch* touch) override;
  void touchMoveEvent(stage::Touch* touch) override;
  void touchReleaseEvent(stage::Touch* touch) override;
  void onTouchCancelled(stage::Touch* touch) override;
  void listenerPressEvent(stage::Touch* touch) override;
  void listenerMoveEvent(stage::Touch* touch) override;
  // True (the item's release is consumed) when the gesture was a drag.
  bool listenerReleaseEvent(stage::Touch* touch) override;
  // The scroll view lets go of the touch (and bounces back when pulled beyond a limit).
  void listenerCancelEvent(stage::Touch* touch) override;

 private:
  bool scrolls() const { return scrollView && userCanScroll; }
  void place(stage::Node* node, const stage::Size& contentSize, bool vertical, bool keepOffset);

  stage::ScrollView* scrollView = nullptr;
  BasScrollArea* area;
  stage::Vec2 pressPoint;
  bool userCanScroll = true;
  bool dragged = false;
  stage::Node* container = nullptr;
  stage::Size containerSize;
  bool containerVertical = true;
};

}  // namespace uilib
