#pragma once
// A vertical scroll bar: head at the top, tail at the bottom, the indicator
// moving from the top (percent 0) to the bottom (percent 1).
#include "game/ui/ScrollImageSkin.h"

namespace uilib {

class VScrollImageSkin : public ScrollImageSkin {
 public:
  // A skin of the theme's "vscroll" images, drawn to size.
  static VScrollImageSkin* create(const stage::Size& size, UiThemeDef* skinTheme);
  const char* className() const override { return "VScrollImageSkin"; }
  void reLayout() override;

 protected:
  const char* entryPrefix() const override { return "v"; }
  void placeIndicator() override;

 private:
  VScrollImageSkin() = default;
};

}  // namespace uilib
