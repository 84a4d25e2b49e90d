/*
 * Draws stamina as a row of pips that are only shown or hidden after construction. The constructor
 * joins the parent, sizes the widget to its background, builds the pips and shows the current
 * value. From then on GateMgr calls the listener with each new value, and that goes through the
 * same display path.
 */
#include "game/progress/ThewWidget.h"

#include <algorithm>

#include "engine/content/Sprites.h"
#include "game/progress/GateMgr.h"
#include "game/menus/BasPageWidget.h"

namespace {

// Five 30-point pips 4 apart, centred on the 190-point bar.
constexpr float kFirstPipMargin = 12;
// The margins add up as 12 + 5 * 30 + 4 * 4 + 12 = 190, so changing the pip count or size means
// recomputing the first margin.
constexpr float kPipGap = 4;

}  // namespace

ThewWidget::ThewWidget(uilib::BasWidget* parent) {
  if (parent) parent->addChild(this, 1);
  if (stage::Sprite* background = stage::Sprites::create("quenz/menu/itembg.png")) {
    stage::Size size = background->getContentSize();
    setWidth(size.width);
    setHeight(size.height);
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background, -1);
  }
  addPips();
  showThew(GateMgr::getInstance()->getCurrThew());
  // Registered last because the listener indexes pips, which must already hold all kPipCount
  // entries.
  GateMgr::getInstance()->setThewChangeListener(this, &ThewWidget::onThewChangedListener);
}

// Each pip is anchored to the right edge of the one before it by name, so the names must be
// distinct; only the first hangs on the parent.
void ThewWidget::addPips() {
  std::string previous = "parent";
  for (int i = 0; i < kPipCount; ++i) {
    uilib::BasWidget* pip = BasPageWidget::addPicture(this, "quenz/menu/tilired.png");
    pip->setName("pip" + std::to_string(i + 1));
    pip->setLeft(previous, i == 0 ? uilib::AnchorType::Left : uilib::AnchorType::Right);
    pip->leftMargin = i == 0 ? kFirstPipMargin : kPipGap;
    pip->setVertical("parent", 0.5f);
    pips.push_back(pip);
    previous = pip->getName();
  }
}

// Unlimited is tested first, so its value never reaches the arithmetic. Otherwise 1 to 23 give one
// pip, 24 gives two, and 120 would give six but is capped at five.
int ThewWidget::shownPips(int thew) {
  if (thew == GateMgr::kMaxThew) return kPipCount;
  if (thew <= 0) return 0;
  return std::min(thew / kThewPerPip + 1, kPipCount);
}

int ThewWidget::getShownPips() const {
  return static_cast<int>(std::count_if(pips.begin(), pips.end(), [](uilib::BasWidget* pip) { return pip->isVisible(); }));
}

void ThewWidget::showThew(int thew) {
  int shown = shownPips(thew);
  for (int i = 0; i < kPipCount; ++i) pips[i]->setVisible(i < shown);
}

// The data must point to an int holding the new stamina.
void ThewWidget::onThewChangedListener(stage::Node*, void* data) { showThew(*static_cast<int*>(data)); }
