/*
 * Shows one node through a scroll view and keeps optional scroll bars in step with it. The
 * delegate owns the way to the scroll view, which may not exist yet, so the methods here test for
 * null before using it. Accepting a container, adding a bar or changing a policy ends in
 * setScrollBar, which decides what is visible; scrollViewDidScroll then turns the view's offset
 * into bar positions. Vertical offsets run from a negative minimum at the top up to 0 at the
 * bottom, and the scrolling methods build on that.
 */
#include "game/ui/BasScrollArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ScrollView.h"
#include "game/ui/BorderImageSkin.h"
#include "game/ui/ScrollBar.h"
#include "game/ui/ScrollViewDelegate.h"
#include "game/ui/ThemeMgr.h"

namespace uilib {

BasScrollArea::BasScrollArea(const std::string& theme, const std::string& background, const stage::Size& s)
    : themeName(theme), bgTheme(background) {
  // No skin is made here; layoutCompleted makes it once the laid-out size is known.
  init(s);
}

BasScrollArea::BasScrollArea(UiThemeDef* theme, const std::string& background, const stage::Size& s)
    : bgTheme(background) {
  init(s);
  setSkin(BorderImageSkin::create(s, theme, background));
}

void BasScrollArea::init(const stage::Size& s) {
  areaSize = s;
  setPreferedSize(s);
  delegate = new ScrollViewDelegate(this);
  addChild(delegate, 1);
  // Zero margins and four parent edges make the view fill the area until layoutCompleted moves its
  // right or bottom edge to a bar.
  delegate->setMargins(0);
  delegate->setLeft("parent", AnchorType::Left);
  delegate->setRight("parent", AnchorType::Right);
  delegate->setTop("parent", AnchorType::Top);
  delegate->setBottom("parent", AnchorType::Bottom);
}

void BasScrollArea::setContainer(stage::Node* node, const stage::Size& contentSize, bool isVertical) {
  if (!container) {
    // On refusal container stays null and no size is stored, so the same call can be made again
    // after layout.
    if (!delegate->setContainer(node, contentSize, isVertical)) return;
    container = node;
  } else if (node == container) {
    delegate->updateContainer(node, contentSize, isVertical);
  } else {
    stage::Log::line("BasScrollArea::setContainer,you can not set multi container into scrollarea,please check!");
    return;
  }
  containerSize = contentSize;
  vertical = isVertical;
  setScrollBar();
  // Comes after setScrollBar because only visible bars are given a position.
  scrollViewDidScroll(getScrollView());
}

stage::ScrollView* BasScrollArea::getScrollView() const { return delegate->getScrollView(); }

void BasScrollArea::setDirection(bool isVertical) {
  // Kept even while there is no scroll view, since the scrollTo methods choose their axis by it;
  // an accepted setContainer overwrites it.
  vertical = isVertical;
  if (stage::ScrollView* view = getScrollView()) {
    view->setDirection(isVertical ? stage::ScrollView::Direction::Vertical : stage::ScrollView::Direction::Horizontal);
  }
}

void BasScrollArea::setUserCanScroll(bool b) { delegate->setUserCanScroll(b); }

ScrollBar* BasScrollArea::addVerticalBar() {
  // There is at most one bar per axis; a further call answers the first one.
  if (verBar) return verBar;
  verBar = new ScrollBar(static_cast<int>(ScrollBarEnum::Vertical), ThemeMgr::getInstance()->getThemeByName(), this);
  verBar->setRight("parent", AnchorType::Right);
  verBar->setTop("parent", AnchorType::Top);
  verBar->setBottom("parent", AnchorType::Bottom);
  setScrollBar();
  return verBar;
}

ScrollBar* BasScrollArea::addHorizontalBar() {
  if (horBar) return horBar;
  horBar = new ScrollBar(static_cast<int>(ScrollBarEnum::Horizontal), ThemeMgr::getInstance()->getThemeByName(), this);
  horBar->setLeft("parent", AnchorType::Left);
  horBar->setRight("parent", AnchorType::Right);
  horBar->setBottom("parent", AnchorType::Bottom);
  setScrollBar();
  return horBar;
}

void BasScrollArea::setVerticalScrollPolicy(ScrollAreaShowPolicy policy) {
  verPolicy = policy;
  setScrollBar();
}

void BasScrollArea::setHorizontalScrollPolicy(ScrollAreaShowPolicy policy) {
  horPolicy = policy;
  setScrollBar();
}

void BasScrollArea::setScrollBar() {
  // Without a scroll view the size counts as 0 x 0, yet a WhenNeeded bar stays hidden until a
  // container is set.
  const stage::Size view = getScrollView() ? getScrollView()->getViewSize() : stage::Size();
  auto shows = [this](ScrollAreaShowPolicy policy, bool longer) {
    // Content exactly as long as the view does not count as longer, so WhenNeeded hides the bar
    // then.
    return policy == ScrollAreaShowPolicy::Always || (policy == ScrollAreaShowPolicy::WhenNeeded && container && longer);
  };
  if (verBar) verBar->setVisible(shows(verPolicy, containerSize.height > view.height));
  if (horBar) horBar->setVisible(shows(horPolicy, containerSize.width > view.width));
}

stage::Vec2 BasScrollArea::travel() const {
  stage::ScrollView* view = getScrollView();
  return view ? view->minContainerOffset() : stage::Vec2();
}

void BasScrollArea::scrollTo(stage::Vec2 offset, bool animated) {
  if (stage::ScrollView* view = getScrollView()) view->setContentOffset(offset, animated);
}

void BasScrollArea::scrollToBegin(bool animated) {
  // With a minimum offset of -600, the vertical start is y -600. The horizontal start is x 0, and
  // the current y is kept.
  scrollTo(vertical ? stage::Vec2(0, travel().y) : stage::Vec2(0, getScrollView() ? getScrollView()->getContentOffset().y : 0), animated);
}

void BasScrollArea::scrollToEnd(bool animated) {
  scrollTo(vertical ? stage::Vec2(0, 0) : stage::Vec2(travel().x, 0), animated);
}

void BasScrollArea::scrollToPercent(float p, bool animated) {
  // With a minimum of -600, p 0.25 gives y -150 vertically but x -450 horizontally, as p 1 has to
  // mean the start on both axes.
  scrollTo(vertical ? stage::Vec2(0, travel().y * p) : stage::Vec2(travel().x * (1 - p), 0), animated);
}

void BasScrollArea::resetScrollOffset(bool animated) { scrollToBegin(animated); }

void BasScrollArea::getPreferedScrollAreaSize(float& w, float& h) {
  stage::Size size(delegate->getAnchoredWidth(), delegate->getAnchoredHeight());
  if (size.width == 0 && size.height == 0) delegate->getPreferedSize(size);
  w = size.width;
  h = size.height;
}

void BasScrollArea::scrollViewDidScroll(stage::ScrollView* view) {
  if (!view) return;
  const stage::Vec2 offset = view->getContentOffset(), low = view->minContainerOffset();
  if (verBar && verBar->isVisible() && low.y < 0) {
    // The clamp holds the bar at its end while the content bounces past the edge.
    const float d = std::clamp(-offset.y, 0.0f, -low.y);
    // The bar counts from the top, the reverse of scrollToPercent: with a minimum of -600, offset
    // -600 gives 0 and offset -150 gives 0.75.
    verBar->setScrollPercent(1 - d / -low.y);
  }
  if (horBar && horBar->isVisible() && low.x < 0) {
    const float d = std::clamp(-offset.x, 0.0f, -low.x);
    // Horizontal offsets start at 0, so no reversal is needed: -150 of -600 gives 0.25.
    horBar->setScrollPercent(d / -low.x);
  }
}

void BasScrollArea::layoutCompleted() {
  BasWidget::layoutCompleted();
  // A skin already set, as by the theme constructor, is kept, so later layouts do not build
  // another.
  if (!skin && !themeName.empty() && !bgTheme.empty()) {
    setSkin(BorderImageSkin::create({anchoredWidth, anchoredHeight}, bgTheme));
  }
  // Tests the policy, not the visibility: a WhenNeeded bar keeps its room beside the view even
  // while it is hidden.
  if (verBar && verPolicy != ScrollAreaShowPolicy::Never) {
    stage::Size bar;
    verBar->getPreferedSize(bar);
    delegate->setRight(verBar->getName(), AnchorType::Left);
    delegate->leftMargin = bar.width;
  }
  if (horBar && horPolicy != ScrollAreaShowPolicy::Never) delegate->setBottom(horBar->getName(), AnchorType::Top);
}

}  // namespace uilib
