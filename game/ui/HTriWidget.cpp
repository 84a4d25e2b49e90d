/*
 * Gives the base widget its horizontal skin, created at zero size from themeBg.
 */
#include "game/ui/HTriWidget.h"

#include "game/ui/HTrisectionImageSkin.h"

namespace uilib {

TrisectionImageSkin* HTriWidget::makeSkin() { return HTrisectionImageSkin::create({0, 0}, themeBg); }

}  // namespace uilib
