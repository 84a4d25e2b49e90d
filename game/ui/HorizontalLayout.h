#pragma once
// Items in a row: packed left to right (each on the right edge of the one
// before), or distributed with item k centred at (2k + 1) / 2n of the width.
// Each item is at most width / (n + 0.45) wide and as high as the layout, and is
// centred vertically unless a child align hangs it on the top or bottom edge. A
// sub-layout spans the row's height; packed, it prefers its items' largest size.
#include "game/ui/BasLayout.h"

namespace uilib {

class HorizontalLayout : public BasLayout {
 public:
  const char* className() const override { return "HorizontalLayout"; }
  void execLayout() override { execLine(kRowAxis); }
  // Accepts an existing item with Top or Bottom.
  void setChildAlign(int index, AnchorType edge) override { addChildAlign(kRowAxis, index, edge); }
  // Plays moveInAction on all items.
  void childLayoutCompleted() override { playMoveIn(); }
};

}  // namespace uilib
