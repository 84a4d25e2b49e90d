#pragma once
// A widget drawn by a horizontal three-part bar (head left, tail right).
#include "game/ui/TriWidget.h"

namespace uilib {

class HTriWidget : public TriWidget {
 public:
  const char* className() const override { return "HTriWidget"; }

 protected:
  TrisectionImageSkin* makeSkin() override;
};

}  // namespace uilib
