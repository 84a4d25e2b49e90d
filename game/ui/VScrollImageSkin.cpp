/*
 * Lays out a vertical scroll bar: the middle image is stretched over what the two ends leave free,
 * while the indicator travels the full frame height.
 */
#include "game/ui/VScrollImageSkin.h"

#include <algorithm>

#include "game/ui/BasAreaSkin.h"

namespace uilib {

VScrollImageSkin* VScrollImageSkin::create(const stage::Size& size, UiThemeDef* skinTheme) {
  auto* skin = new VScrollImageSkin();
  skin->setFrameSize(size);
  skin->setUiTheme(skinTheme, "vscroll");
  return skin;
}

void VScrollImageSkin::reLayout() {
  const float W = frameSize.width, H = frameSize.height;
  placePart(head, {1, 1}, {W, H});
  placePart(tail, {0, 0}, {0, 0});
  placePart(middle, {0.5f, 0.5f}, {W / 2, H / 2});
  const float ends = head->getContentSize().height + tail->getContentSize().height;
  const float track = middle->getContentSize().height;
  // A frame 100 high with ends of 30 in total and a middle image 35 high gives a scale of 2.
  middle->setScaleY(track > 0 ? std::max(0.0f, H - ends) / track : 0);
  if (skinFillHor) {
    for (BasAreaSkin* part : {head, tail, middle}) {
      const float w = part->getContentSize().width;
      part->setScaleX(w > 0 ? W / w : 0);
    }
  }
  placeIndicator();
}

void VScrollImageSkin::placeIndicator() {
  // Frame 200, indicator 40: 160 of travel, so percent 0.25 puts its top edge at 160.
  const float free = std::max(0.0f, frameSize.height - indicator->getContentSize().height);
  placePart(indicator, {0.5f, 1}, {frameSize.width / 2, frameSize.height - free * indicatorPercent});
}

}  // namespace uilib
