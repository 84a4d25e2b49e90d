#pragma once
// A horizontal three-part bar: head on the left, tail on the right, the middle
// stretched across; with skinFillVer all three are stretched to the bar's height.
#include "game/ui/TrisectionImageSkin.h"

namespace uilib {

class HTrisectionImageSkin : public TrisectionImageSkin {
 public:
  // A bar of the current theme's entries base + "head", base + "tail" and base, drawn to size.
  static HTrisectionImageSkin* create(const stage::Size& size, const std::string& base);
  const char* className() const override { return "HTrisectionImageSkin"; }
  void reLayout() override;
  // The frame size when set, else the three images side by side.
  void getPreferedSize(stage::Size& size) override;

 private:
  HTrisectionImageSkin() = default;
};

}  // namespace uilib
