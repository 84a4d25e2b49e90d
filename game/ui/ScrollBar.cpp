/*
 * Chooses a scroll skin by kind and passes the scroll position on to it; the skin starts at zero
 * size.
 */
#include "game/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/ui/HScrollImageSkin.h"
#include "game/ui/VScrollImageSkin.h"

namespace uilib {

ScrollBar::ScrollBar(int kind, UiThemeDef* theme, TouchNode* parent) : BasFrame(nullptr, parent) {
  if (!theme) return;
  if (kind == static_cast<int>(ScrollBarEnum::Vertical)) setSkin(VScrollImageSkin::create({0, 0}, theme));
  if (kind == static_cast<int>(ScrollBarEnum::Horizontal)) setSkin(HScrollImageSkin::create({0, 0}, theme));
}

void ScrollBar::setScrollPercent(float p) {
  auto* bar = dynamic_cast<ScrollImageSkin*>(skin);
  // The cast gives null both without a skin and for a skin that is no scroll skin. NaN is tested
  // apart because clamp would let it through.
  if (!bar || std::isnan(p)) {
    stage::Log::line("ScrollBar::setScrollPercent,invalid set,please check!");
    return;
  }
  bar->setIndicatorPercent(std::clamp(p, 0.0f, 1.0f));
}

}  // namespace uilib
