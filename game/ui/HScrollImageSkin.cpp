/*
 * Lays out a horizontal scroll bar from unscaled end images, a middle stretched to fill what they
 * leave, and an indicator moved by percentage.
 */
#include "game/ui/HScrollImageSkin.h"

#include <algorithm>

#include "game/ui/BasAreaSkin.h"

namespace uilib {

HScrollImageSkin* HScrollImageSkin::create(const stage::Size& size, UiThemeDef* skinTheme) {
  auto* skin = new HScrollImageSkin();
  skin->setFrameSize(size);
  skin->setUiTheme(skinTheme, "hscroll");
  return skin;
}

void HScrollImageSkin::reLayout() {
  const float W = frameSize.width, H = frameSize.height;
  placePart(head, {0, 0}, {0, 0});
  placePart(tail, {1, 0}, {W, 0});
  placePart(middle, {0.5f, 0.5f}, {W / 2, H / 2});
  const float ends = head->getContentSize().width + tail->getContentSize().width;
  const float track = middle->getContentSize().width;
  // For a 200 wide frame, two ends of 10 and a 30 wide track image, the scale is 180 / 30 = 6; an
  // empty image gets 0 instead of a division by zero.
  middle->setScaleX(track > 0 ? std::max(0.0f, W - ends) / track : 0);
  if (skinFillVer) {
    for (BasAreaSkin* part : {head, tail, middle}) {
      const float h = part->getContentSize().height;
      part->setScaleY(h > 0 ? H / h : 0);
    }
  }
  placeIndicator();
}

void HScrollImageSkin::placeIndicator() {
  // A 20 wide indicator in a 200 wide frame has 180 free, so 0.5 puts its left edge at 90; one
  // wider than the frame stays at 0.
  const float free = std::max(0.0f, frameSize.width - indicator->getContentSize().width);
  placePart(indicator, {0, 0.5f}, {free * indicatorPercent, frameSize.height / 2});
}

}  // namespace uilib
