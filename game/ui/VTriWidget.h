#pragma once
// A widget drawn by a vertical three-part bar (head on top, tail below); its
// design width is fixed to the bar's own width.
#include "game/ui/TriWidget.h"

namespace uilib {

class VTriWidget : public TriWidget {
 public:
  const char* className() const override { return "VTriWidget"; }

 protected:
  TrisectionImageSkin* makeSkin() override;
  void skinPrepared() override;
};

}  // namespace uilib
