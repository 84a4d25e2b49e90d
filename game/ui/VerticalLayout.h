#pragma once
// Items in a column: packed top to bottom (each on the bottom edge of the one
// before), or distributed with item k centred at (2k + 1) / 2n of the height
// from the top. Each item is at most height / (n + 0.45) high and as wide as the
// layout, and is centred horizontally unless a child align hangs it on the left
// or right edge. A sub-layout spans the column's width; packed, it prefers its
// items' largest size.
#include "game/ui/BasLayout.h"

namespace uilib {

class VerticalLayout : public BasLayout {
 public:
  const char* className() const override { return "VerticalLayout"; }
  void execLayout() override { execLine(kColumnAxis); }
  // Accepts an existing item with Left or Right.
  void setChildAlign(int index, AnchorType edge) override { addChildAlign(kColumnAxis, index, edge); }
  // Plays moveInAction on all items.
  void childLayoutCompleted() override { playMoveIn(); }
};

}  // namespace uilib
