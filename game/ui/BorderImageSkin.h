#pragma once
// A nine-part self-adapting background: four corners kept at their size, four
// edges stretched along their side and a centre stretched both ways. Parts are
// numbered row by row from the top: 0 top-left, 1 top, 2 top-right, 3 left,
// 4 centre, 5 right, 6 bottom-left, 7 bottom, 8 bottom-right.
// A frame narrower (lower) than its corners side by side shrinks the corners to
// fit and hides the edges and the centre along that axis, so nothing is drawn
// outside the frame and nothing is mirrored.
#include <array>
#include <string>

#include "game/ui/BasSkin.h"

namespace uilib {

class BasAreaSkin;

class BorderImageSkin : public BasSkin {
 public:
  // A skin of the theme's background name, drawn to size; null for a missing theme or an empty name.
  static BorderImageSkin* create(const stage::Size& size, UiThemeDef* skinTheme, const std::string& name);
  // The same with the current theme.
  static BorderImageSkin* create(const stage::Size& size, const std::string& name);
  const char* className() const override { return "BorderImageSkin"; }

  // Finds the nine images of the background themeName; false, with one log line, without it.
  bool init() override;
  void reLayout() override;
  // The frame size when set, else the bottom row's width by the left column's height.
  void getPreferedSize(stage::Size& size) override;
  void setEnabled(bool e) override;
  BasAreaSkin* getPart(int index) const { return index >= 0 && index < 9 ? parts[index] : nullptr; }

 private:
  BorderImageSkin() = default;
  stage::Size partSize(int index) const;
  void place(int index, stage::Vec2 anchor, stage::Vec2 at, float scaleX, float scaleY);

  std::array<BasAreaSkin*, 9> parts{};
};

}  // namespace uilib
