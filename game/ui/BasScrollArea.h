#pragma once
// A themed box showing one engine node (the container) through a clipped,
// scrollable window: drag with inertia and bounce, the mouse wheel, and
// optional scroll bars fed by the scroll position. The container can be set
// only once the area has been laid out (setContainer before that is refused).
//
//   state            event                         result
//   no container     setContainer before layout    refused, one log line
//   no container     setContainer after layout     the view shows the content's top
//   container set    setContainer, same node       content size updated, offset kept
//   container set    setContainer, other node      refused, one log line
//   container set    drag / wheel                  scrolled; hasUserScrolled() after a drag
#include <string>

#include "engine/scene/ScrollViewListener.h"
#include "game/ui/BasWidget.h"

class UiThemeDef;

namespace stage {
class ScrollView;
}

namespace uilib {

class ScrollBar;
class ScrollViewDelegate;

// When a scroll bar shows.
enum class ScrollAreaShowPolicy : int { Always = 0, WhenNeeded = 1, Never = 2 };

class BasScrollArea : public BasWidget, public stage::ScrollViewListener {
 public:
  // An area of size s; after its first layout it takes a border skin of bgTheme
  // when both names are set.
  BasScrollArea(const std::string& themeName, const std::string& bgTheme, const stage::Size& s);
  // An area with a border skin of bgTheme from theme at once.
  BasScrollArea(UiThemeDef* theme, const std::string& bgTheme, const stage::Size& s);
  const char* className() const override { return "BasScrollArea"; }

  // Shows node with content size contentSize, scrolled vertically or horizontally.
  void setContainer(stage::Node* node, const stage::Size& contentSize, bool vertical);
  stage::Node* getContainer() const { return container; }
  stage::ScrollView* getScrollView() const;
  ScrollViewDelegate* getDelegate() const { return delegate; }
  void setDirection(bool vertical);
  void setUserCanScroll(bool b);
  // Adds a vertical (horizontal) bar along the right (bottom) edge from the current theme.
  ScrollBar* addVerticalBar();
  ScrollBar* addHorizontalBar();
  void setVerticalScrollPolicy(ScrollAreaShowPolicy policy);
  void setHorizontalScrollPolicy(ScrollAreaShowPolicy policy);
  bool hasUserScrolled() const { return userScrolled; }
  void clearUserScrolled() { userScrolled = false; }
  void setUserScrolled() { userScrolled = true; }

  // The start (top), the end (bottom) or a share of the way (1 the top, 0 the
  // bottom) of a content longer than the view; a shorter content stays.
  void scrollToBegin(bool animated);
  void scrollToEnd(bool animated);
  void scrollToPercent(float p, bool animated);
  // Puts the content's start at the view's start.
  void resetScrollOffset(bool animated);
  // The inner box's laid-out size, or its preferred size before layout.
  void getPreferedScrollAreaSize(float& w, float& h);

  void scrollViewDidScroll(stage::ScrollView* view) override;
  void layoutCompleted() override;

 protected:
  void init(const stage::Size& s);
  // Shows and hides the bars by their policies.
  void setScrollBar();
  // The furthest offset along the scrolling axis (0 when the content is not longer).
  stage::Vec2 travel() const;
  void scrollTo(stage::Vec2 offset, bool animated);

  ScrollViewDelegate* delegate = nullptr;
  ScrollBar* verBar = nullptr;
  ScrollBar* horBar = nullptr;
  ScrollAreaShowPolicy verPolicy = ScrollAreaShowPolicy::WhenNeeded;
  ScrollAreaShowPolicy horPolicy = ScrollAreaShowPolicy::WhenNeeded;
  stage::Node* container = nullptr;
  stage::Size containerSize;
  std::string themeName = "default";
  std::string bgTheme;
  stage::Size areaSize;
  bool userScrolled = false;
  bool vertical = true;
};

}  // namespace uilib
