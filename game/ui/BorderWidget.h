#pragma once
// A widget framed by a nine-part border image of the current theme: after its
// first layout, a border widget without a skin takes a border skin made from
// its theme entry, at its laid-out size.
#include <string>

#include "game/ui/BasWidget.h"

namespace uilib {

class BorderWidget : public BasWidget {
 public:
  const char* className() const override { return "BorderWidget"; }
  // The theme entry of the border image.
  void setTheme(const std::string& bg) { themeBg = bg; }
  const std::string& getThemeBg() const { return themeBg; }
  void layoutCompleted() override;

 protected:
  std::string themeBg;
};

}  // namespace uilib
