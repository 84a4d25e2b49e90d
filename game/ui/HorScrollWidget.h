#pragma once
// A horizontal row of fixed-size items in a scroll area (see FSizeScrollWidget).
#include "game/ui/FSizeScrollWidget.h"
#include "game/ui/HFSizeWidgetContainer.h"

namespace uilib {

class HorScrollWidget : public FSizeScrollWidget {
 public:
  HorScrollWidget(const std::string& themeName, const std::string& bgTheme, const stage::Size& s)
      : FSizeScrollWidget(themeName, bgTheme, s, new HFSizeWidgetContainer(), false) {}
  const char* className() const override { return "HorScrollWidget"; }
};

}  // namespace uilib
