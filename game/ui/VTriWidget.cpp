/*
 * Supplies the vertical skin and, once that is prepared, takes the widget's width from the skin's
 * preferred size.
 */
#include "game/ui/VTriWidget.h"

#include "game/ui/VTrisectionImageSkin.h"

namespace uilib {

TrisectionImageSkin* VTriWidget::makeSkin() { return VTrisectionImageSkin::create({0, 0}, themeBg); }

void VTriWidget::skinPrepared() {
  stage::Size preferred;
  triSkin->getPreferedSize(preferred);
  setWidth(preferred.width);
}

}  // namespace uilib
