#include "game/ui/BasSkin.h"

namespace uilib {

BasSkin::BasSkin() { releaseLater(); }

void BasSkin::setFrameSize(const stage::Size& size) {
  frameSize = size;
  if (inited) reLayout();
}

void BasSkin::getPreferedSize(stage::Size& size) {
  size = frameSize.width > 0 && frameSize.height > 0 ? frameSize : getContentSize();
}

void BasSkin::getShowSprite(std::vector<stage::Sprite*>&, stage::Size&) {}

}  // namespace uilib
