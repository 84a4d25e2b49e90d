#pragma once
// An optional scroll indicator beside a scroll area: a vertical or horizontal
// scroll skin from a theme, fed with the scroll position.
#include "game/ui/BasFrame.h"

class UiThemeDef;

namespace uilib {

enum class ScrollBarEnum : int { Vertical = 0, Horizontal = 1 };

class ScrollBar : public BasFrame {
 public:
  // kind 0 is vertical, 1 horizontal; any other kind (or no theme) gives no skin.
  ScrollBar(int kind, UiThemeDef* theme, TouchNode* parent = nullptr);
  const char* className() const override { return "ScrollBar"; }
  // Moves the indicator to p (clamped to 0..1); without a skin, or for a value
  // that is not a number, one log line and nothing else.
  void setScrollPercent(float p);
};

}  // namespace uilib
