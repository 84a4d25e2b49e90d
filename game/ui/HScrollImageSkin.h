#pragma once
// A horizontal scroll bar: head on the left, tail on the right, the indicator
// moving from the left end (percent 0) to the right end (percent 1).
#include "game/ui/ScrollImageSkin.h"

namespace uilib {

class HScrollImageSkin : public ScrollImageSkin {
 public:
  // A skin of the theme's "hscroll" images, drawn to size.
  static HScrollImageSkin* create(const stage::Size& size, UiThemeDef* skinTheme);
  const char* className() const override { return "HScrollImageSkin"; }
  void reLayout() override;

 protected:
  const char* entryPrefix() const override { return "h"; }
  void placeIndicator() override;

 private:
  HScrollImageSkin() = default;
};

}  // namespace uilib
