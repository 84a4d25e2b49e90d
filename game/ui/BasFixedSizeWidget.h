#pragma once
// A widget of a fixed size, an item of the fixed-size rows and columns. align
// says where it sits across the line: centred (kAlignCenter) or on an edge
// (an AnchorType value).
#include "game/ui/BasWidget.h"

namespace uilib {

class BasFixedSizeWidget : public BasWidget {
 public:
  static constexpr int kAlignCenter = 4;

  const char* className() const override { return "BasFixedSizeWidget"; }
  virtual void getFixedSize(stage::Size& size) = 0;
  void setAlign(int value) { align = value; }
  int getAlign() const { return align; }

 protected:
  int align = kAlignCenter;
};

}  // namespace uilib
