#pragma once
// A vertical list of fixed-size items in a scroll area (see FSizeScrollWidget).
#include "game/ui/FSizeScrollWidget.h"
#include "game/ui/VFSizeWidgetContainer.h"

namespace uilib {

class VerScrollWidget : public FSizeScrollWidget {
 public:
  VerScrollWidget(const std::string& themeName, const std::string& bgTheme, const stage::Size& s)
      : FSizeScrollWidget(themeName, bgTheme, s, new VFSizeWidgetContainer(), true) {}
  const char* className() const override { return "VerScrollWidget"; }
};

}  // namespace uilib
