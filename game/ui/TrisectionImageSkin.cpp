/*
 * Turns a base entry name into three images and the child nodes that show them. prepare sets the
 * names that init reads, so it has to come first; init then builds the parts, and sizeOf and
 * placePart serve the code that arranges them.
 */
#include "game/ui/TrisectionImageSkin.h"

#include "engine/content/SpriteFrames.h"
#include "engine/core/Log.h"
#include "game/resources/NormalDataDef.h"
#include "game/ui/BasAreaSkin.h"
#include "game/ui/ThemeMgr.h"

namespace uilib {

// Base "bar" gives "barhead", "bartail" and "bar" for the middle.
void TrisectionImageSkin::prepare(const stage::Size& size, const std::string& base) {
  headName = base + "head";
  tailName = base + "tail";
  middleName = base;
  setFrameSize(size);
  setUiTheme(ThemeMgr::getInstance()->getThemeByName(), base);
}

// Checks all three images before touching a part, so a failed call leaves the existing parts in
// place.
bool TrisectionImageSkin::init() {
  NormalDataDef* data = normalData();
  if (!data) return false;
  const std::string* names[3] = {&middleName, &headName, &tailName};
  std::string images[3];
  for (int i = 0; i < 3; ++i) {
    data->getImg(*names[i], images[i]);
    if (images[i].empty() || !stage::SpriteFrames::shared().getSpriteFrame(images[i])) {
      stage::Log::format("%s::init,can not get correct img=%s", className(), middleName.c_str());
      return false;
    }
  }
  BasAreaSkin** slots[3] = {&middle, &head, &tail};
  for (int i = 0; i < 3; ++i) {
    // A repeated init replaces the old part instead of adding a second one.
    if (*slots[i]) removeChild(*slots[i], true);
    *slots[i] = BasAreaSkin::create();
    (*slots[i])->setSkin(images[i], false);
    addChild(*slots[i], 0);
  }
  // A bar still at 0 x 0, as TriWidget starts with, is not arranged here.
  if (frameSize.width > 0 && frameSize.height > 0) reLayout();
  return true;
}

void TrisectionImageSkin::setEnabled(bool e) {
  BasSkin::setEnabled(e);
  BasAreaSkin::setEnabled({head, tail, middle}, e);
}

// A null part, as before init, yields a default size.
stage::Size TrisectionImageSkin::sizeOf(const BasAreaSkin* part) {
  return part ? part->getContentSize() : stage::Size();
}

void TrisectionImageSkin::placePart(BasAreaSkin* part, stage::Vec2 anchor, stage::Vec2 at, float scaleX,
                                    float scaleY) {
  part->setAnchorPoint(anchor);
  part->setPosition(at);
  part->setScaleX(scaleX);
  part->setScaleY(scaleY);
}

}  // namespace uilib
