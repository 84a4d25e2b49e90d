/*
 * Holds the theme, frame size and fill flags of a skin and decides when the subclass's init and
 * reLayout run. Images must be found by init before any layout, so inited guards each reLayout
 * call here.
 */
#include "game/ui/BasSkin.h"

#include "engine/core/Log.h"
#include "game/resources/UiThemeDef.h"

namespace uilib {

BasSkin::BasSkin() { releaseLater(); }

void BasSkin::setUiTheme(UiThemeDef* skinTheme, const std::string& entryName) {
  theme = skinTheme;
  themeName = entryName;
  if (theme && !themeName.empty()) inited = init();
}

void BasSkin::setFrameSize(const stage::Size& size) {
  frameSize = size;
  // A size given before init has succeeded is only stored.
  if (inited) reLayout();
}

void BasSkin::setSkinFillHor(bool b) {
  if (b == skinFillHor) return;
  skinFillHor = b;
  // Without a full frame size the flag is just kept for the next layout.
  if (hasLaidOutFrame()) reLayout();
}

void BasSkin::setSkinFillVer(bool b) {
  if (b == skinFillVer) return;
  skinFillVer = b;
  if (hasLaidOutFrame()) reLayout();
}

void BasSkin::getPreferedSize(stage::Size& size) {
  // One missing dimension is enough to fall back: a frame of 100 x 0 answers the content size.
  size = frameSize.width > 0 && frameSize.height > 0 ? frameSize : getContentSize();
}

NormalDataDef* BasSkin::normalData() const {
  NormalDataDef* data = theme ? theme->getNormalData() : nullptr;
  if (!data) stage::Log::format("%s::init,can not get NormalData,please check!", className());
  return data;
}

void BasSkin::getShowSprite(std::vector<stage::Sprite*>&, stage::Size&) {}

}  // namespace uilib
