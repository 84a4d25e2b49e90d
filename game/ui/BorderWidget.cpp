#include "game/ui/BorderWidget.h"

#include "game/ui/BorderImageSkin.h"

namespace uilib {

void BorderWidget::layoutCompleted() {
  BasWidget::layoutCompleted();
  if (skin || themeBg.empty()) return;
  setSkin(BorderImageSkin::create(getContentSize(), themeBg));
}

}  // namespace uilib
