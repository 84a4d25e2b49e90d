#pragma once
// A column of fixed-size items, top to bottom; items align on the left, the right or the middle.
#include "game/ui/FSizeWidgetContainer.h"

namespace uilib {

class VFSizeWidgetContainer : public FSizeWidgetContainer {
 public:
  const char* className() const override { return "VFSizeWidgetContainer"; }
  void exec() override { stack(kColumnAxis); }
};

}  // namespace uilib
