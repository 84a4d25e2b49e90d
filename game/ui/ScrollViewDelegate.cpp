/*
 * Hosts the engine's scroll view inside a layout frame and feeds it touches. The frame must be
 * laid out first; then setContainer() creates the view once, and updateContainer() and later
 * layouts go through place(), which sizes and positions the content but keeps the scroll position.
 * Touches arrive either on the frame itself or through the listener methods, which also tell a
 * drag from a tap.
 */
#include "game/ui/ScrollViewDelegate.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/ScrollView.h"
#include "game/ui/BasScrollArea.h"

namespace uilib {

ScrollViewDelegate::ScrollViewDelegate(BasScrollArea* owner) : NullFrame(nullptr), area(owner) { setCanTouch(true); }

bool ScrollViewDelegate::setContainer(stage::Node* node, const stage::Size& contentSize, bool vertical) {
  if (scrollView) {
    stage::Log::line("ScrollViewDelegate::setContainer,you can not set Container more times!");
    return false;
  }
  // The scroll view is created at the anchored size, so a layout must have come first.
  if (!anchored || !node) {
    stage::Log::line("ScrollViewDelegate::setContainer,must set this after layout!");
    return false;
  }
  scrollView = stage::ScrollView::create({anchoredWidth, anchoredHeight});
  scrollView->setListener(area);
  scrollView->setTouchEnabled(true);
  scrollView->setWheelPriority(touchPriority);
  addChild(scrollView, 0);
  place(node, contentSize, vertical, false);
  return true;
}

void ScrollViewDelegate::updateContainer(stage::Node* node, const stage::Size& contentSize, bool vertical) {
  if (scrollView && node) place(node, contentSize, vertical, true);
}

// Remembers the content and its direction so that finishLayout() can repeat the placing, then fits
// the inner area, the parent, the position and the offset in that order, as the later steps use
// the inner size.
void ScrollViewDelegate::place(stage::Node* node, const stage::Size& C, bool vertical, bool keepOffset) {
  container = node;
  containerSize = C;
  containerVertical = vertical;
  const stage::Size V = scrollView->getViewSize();
  stage::Size inner = V;
  stage::Vec2 offset;
  if (vertical) {
    scrollView->setDirection(stage::ScrollView::Direction::Vertical);
    // The inner area is never lower than the view. Content 300 high in a view of 100 starts at
    // offset -200; content of 60 starts at 0.
    if (C.height > V.height) inner = C;
    offset = {0, V.height - inner.height};  // the top of the content at the top of the view
  } else {
    scrollView->setDirection(stage::ScrollView::Direction::Horizontal);
    if (C.width > V.width) inner = C;
    // The container hangs from the inner area's top; this shift centres it across the view.
    offset = {0, (V.height + C.height) / 2 - inner.height};
  }
  scrollView->setInnerSize(inner);
  if (node->getParent() != scrollView->getContentNode()) {
    if (node->getParent()) node->removeFromParent(false);
    scrollView->getContentNode()->addChild(node);
  }
  node->setAnchorPoint({0, 1});
  // With the anchor at the top left, the content hangs from the top of the inner area; a column
  // 120 wide in a view of 200 starts at x = 40.
  node->setPosition(vertical ? (V.width - C.width) / 2 : 0, inner.height);
  if (!keepOffset) {
    scrollView->setContentOffset(offset);
  } else if (!vertical && scrollView->getContentOffset().y != offset.y) {
    // Across a row the offset only centres it, so it follows a new content size.
    scrollView->setContentOffset({scrollView->getContentOffset().x, offset.y});
  }
}

void ScrollViewDelegate::setTouchPriorityFinished() {
  if (scrollView) scrollView->setWheelPriority(touchPriority);
}

void ScrollViewDelegate::finishLayout() {
  // The first layout comes before setContainer(), so there is no view to resize yet.
  if (!scrollView) return;
  scrollView->setViewSize({anchoredWidth, anchoredHeight});
  place(container, containerSize, containerVertical, true);
}

void ScrollViewDelegate::touchPressEvent(stage::Touch* touch) {
  if (scrolls()) scrollView->onTouchBegan(touch);
}

void ScrollViewDelegate::touchMoveEvent(stage::Touch* touch) {
  if (!scrolls()) return;
  scrollView->onTouchMoved(touch);
  area->setUserScrolled();
}

void ScrollViewDelegate::touchReleaseEvent(stage::Touch* touch) {
  if (scrolls()) scrollView->onTouchEnded(touch);
}

// Unlike the other touch events this is not tied to scrolls(), so a touch already begun is ended
// in the view even if scrolling has since stopped being possible.
void ScrollViewDelegate::onTouchCancelled(stage::Touch* touch) {
  NullFrame::onTouchCancelled(touch);
  if (scrollView) scrollView->onTouchCancelled(touch);
}

void ScrollViewDelegate::listenerPressEvent(stage::Touch* touch) {
  pressPoint = touch->getLocation();
  dragged = false;
  touchPressEvent(touch);
}

void ScrollViewDelegate::listenerMoveEvent(stage::Touch* touch) {
  touchMoveEvent(touch);
  const stage::Vec2 moved = touch->getLocation() - pressPoint;
  // Once set, the flag stays until the next press or a cancel, so a finger that returns to its
  // start still counts as having dragged.
  if (!dragged && (std::fabs(moved.x) > kDragDistance || std::fabs(moved.y) > kDragDistance)) dragged = true;
}

// Returns true when the touch was a drag, so the caller can tell it from a tap.
bool ScrollViewDelegate::listenerReleaseEvent(stage::Touch* touch) {
  touchReleaseEvent(touch);
  return dragged;
}

void ScrollViewDelegate::listenerCancelEvent(stage::Touch* touch) {
  dragged = false;
  if (scrollView) scrollView->onTouchCancelled(touch);
}

}  // namespace uilib
