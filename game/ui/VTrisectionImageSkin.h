#pragma once
// A vertical three-part bar: head at the top, tail at the bottom, the middle
// stretched between; with skinFillHor all three are stretched to the bar's width.
#include "game/ui/TrisectionImageSkin.h"

namespace uilib {

class VTrisectionImageSkin : public TrisectionImageSkin {
 public:
  // A bar of the current theme's entries base + "head", base + "tail" and base, drawn to size.
  static VTrisectionImageSkin* create(const stage::Size& size, const std::string& base);
  const char* className() const override { return "VTrisectionImageSkin"; }
  void reLayout() override;
  // The frame size when set, else the three images stacked.
  void getPreferedSize(stage::Size& size) override;

 private:
  VTrisectionImageSkin() = default;
};

}  // namespace uilib
