#pragma once
// A row of fixed-size items, left to right; items align on the top, the bottom or the middle.
#include "game/ui/FSizeWidgetContainer.h"

namespace uilib {

class HFSizeWidgetContainer : public FSizeWidgetContainer {
 public:
  const char* className() const override { return "HFSizeWidgetContainer"; }
  void exec() override { stack(kRowAxis); }
};

}  // namespace uilib
