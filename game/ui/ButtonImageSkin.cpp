#include "game/ui/ButtonImageSkin.h"

#include "engine/core/Log.h"
#include "game/resources/NormalDataDef.h"
#include "game/ui/BasAreaSkin.h"

namespace uilib {

ButtonImageSkin* ButtonImageSkin::create(const stage::Size& size, UiThemeDef* skinTheme, const std::string& name) {
  auto* skin = new ButtonImageSkin();
  skin->setFrameSize(size);
  skin->setUiTheme(skinTheme, name);
  return skin;
}

bool ButtonImageSkin::init() {
  NormalDataDef* data = normalData();
  if (!data) return false;
  if (image) removeChild(image, true);
  image = nullptr;
  std::string imageName;
  data->getImg(themeName, imageName);
  BasAreaSkin* area = BasAreaSkin::create();
  area->setSkin(imageName, true);
  if (!area->getSpriteFrame()) {
    stage::Log::format("%s::init,can not get indicated img,name=%s", className(), themeName.c_str());
    return false;
  }
  image = area;
  addChild(image, 0);
  if (hasFrameSize()) reLayout();
  return true;
}

void ButtonImageSkin::reLayout() {
  if (!image) return;
  image->setAnchorPoint({0, 0});
  image->setPosition(0, 0);
  image->setSize(frameSize);
}

void ButtonImageSkin::getPreferedSize(stage::Size& size) {
  if (hasFrameSize()) {
    size = frameSize;
  } else {
    size = image ? image->getContentSize() : stage::Size();
  }
}

void ButtonImageSkin::setEnabled(bool e) {
  BasSkin::setEnabled(e);
  if (image) image->setEnabled(e);
}

void ButtonImageSkin::getShowSprite(std::vector<stage::Sprite*>& sprites, stage::Size& size) {
  if (image) sprites.push_back(image);
  size = frameSize;
}

}  // namespace uilib
