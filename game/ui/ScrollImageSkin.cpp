/*
 * Looks up the four images of a scroll bar in the theme, turns them into child parts and keeps the
 * indicator's percentage. Subclasses supply the entry prefix and the placing, so init() must find
 * the images before anything can be laid out.
 */
#include "game/ui/ScrollImageSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/content/SpriteFrames.h"
#include "engine/core/Log.h"
#include "game/resources/NormalDataDef.h"
#include "game/ui/BasAreaSkin.h"

namespace uilib {

void ScrollImageSkin::setIndicatorPercent(float p) {
  indicatorPercent = std::isnan(p) ? 0 : std::clamp(p, 0.0f, 1.0f);
  // Before that the percentage is only stored, as there is no indicator to move yet.
  if (inited) placeIndicator();
}

bool ScrollImageSkin::findImages(NormalDataDef* data, const std::string* entries, std::string* images, int count) {
  for (int i = 0; i < count; ++i) {
    data->getImg(entries[i], images[i]);
    if (images[i].empty() || !stage::SpriteFrames::shared().getSpriteFrame(images[i])) {
      stage::Log::format("%s::init,can not get indicated img,name=%s", className(), entries[0].c_str());
      return false;
    }
  }
  return true;
}

bool ScrollImageSkin::init() {
  NormalDataDef* data = normalData();
  if (!data) return false;
  const std::string p = entryPrefix();
  const std::string track[3] = {p + "scrollbg", p + "scrollbghead", p + "scrollbgtail"};
  const std::string mark[1] = {p + "scrollindicator"};
  std::string trackImages[3], markImage[1];
  // All four images are found before any part is replaced, so a failed lookup leaves the existing
  // parts as they were.
  if (!findImages(data, track, trackImages, 3) || !findImages(data, mark, markImage, 1)) return false;
  BasAreaSkin** slots[4] = {&middle, &head, &tail, &indicator};
  // The order must match slots: the plain background entry is the middle, then come head and tail.
  const std::string* names[4] = {&trackImages[0], &trackImages[1], &trackImages[2], &markImage[0]};
  for (int i = 0; i < 4; ++i) {
    // A repeated init() drops the old part first, so parts do not pile up.
    if (*slots[i]) removeChild(*slots[i], true);
    *slots[i] = BasAreaSkin::create();
    (*slots[i])->setSkin(*names[i], true);
    // The indicator gets the higher order and is drawn over the track.
    addChild(*slots[i], i == 3 ? 1 : 0);
  }
  // Without a frame size there is nothing to fit the parts to, so the layout is left for later.
  if (frameSize.width > 0 && frameSize.height > 0) reLayout();
  return true;
}

void ScrollImageSkin::getPreferedSize(stage::Size& size) {
  size = middle ? middle->getContentSize() : stage::Size();
}

void ScrollImageSkin::setEnabled(bool e) {
  BasSkin::setEnabled(e);
  BasAreaSkin::setEnabled({head, tail, middle, indicator}, e);
}

void ScrollImageSkin::placePart(BasAreaSkin* part, stage::Vec2 anchor, stage::Vec2 at) {
  part->setAnchorPoint(anchor);
  part->setPosition(at);
}

}  // namespace uilib
