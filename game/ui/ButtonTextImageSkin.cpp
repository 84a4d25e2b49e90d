#include "game/ui/ButtonTextImageSkin.h"

#include "engine/scene/TextLabel.h"
#include "game/ui/BasAreaSkin.h"

namespace uilib {

ButtonTextImageSkin* ButtonTextImageSkin::create(const std::string& text, const stage::Size& size,
                                                 UiThemeDef* skinTheme, const std::string& name,
                                                 const std::string& fontName, int fontSize, stage::Color color) {
  auto* skin = new ButtonTextImageSkin();
  skin->setFrameSize(size);
  skin->setText(text, fontName, fontSize, color);
  skin->setUiTheme(skinTheme, name);
  return skin;
}

void ButtonTextImageSkin::setText(const std::string& newText, const std::string& font, int size,
                                  stage::Color color) {
  text = newText;
  fontName = font.empty() ? "times" : font;
  fontSize = size;
  textColor = color;
  if (label) removeChild(label, true);
  label = nullptr;
  if (text.empty()) return;
  label = stage::TextLabel::create(text, fontName, static_cast<float>(fontSize), frameSize,
                                   stage::TextHAlign::Center, stage::TextVAlign::Center);
  label->setColor(enabled ? textColor : kDisabledTextColor);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(labelCentre());
  addChild(label, 1);
}

void ButtonTextImageSkin::updateText(const std::string& newText) {
  if (!label) {
    setText(newText, fontName, fontSize, textColor);
    return;
  }
  text = newText;
  label->setString(newText);
}

stage::Vec2 ButtonTextImageSkin::labelCentre() const {
  const stage::Size box = hasFrameSize() ? frameSize : getContentSize();
  return {box.width / 2, box.height / 2};
}

void ButtonTextImageSkin::setFrameSize(const stage::Size& size) {
  BasSkin::setFrameSize(size);
  if (inited || !label || !hasFrameSize()) return;
  const stage::Size own = label->getContentSize();
  label->setPosition(labelCentre());
  if (own.width > 0 && own.height > 0) {
    label->setScaleX(frameSize.width / own.width);
    label->setScaleY(frameSize.height / own.height);
  }
}

void ButtonTextImageSkin::reLayout() {
  ButtonImageSkin::reLayout();
  if (!label) return;
  label->setPosition(frameSize.width / 2, frameSize.height / 2);
  const stage::Size own = label->getContentSize();
  if (own.width > frameSize.width && own.height > frameSize.height) {
    label->setScaleX(frameSize.width / own.width);
    label->setScaleY(frameSize.height / own.height);
  }
}

void ButtonTextImageSkin::getPreferedSize(stage::Size& size) {
  ButtonImageSkin::getPreferedSize(size);
  if (hasFrameSize() || !label) return;
  const stage::Size own = label->getContentSize();
  if (own.width > size.width) size.width = own.width * 1.1f;
  if (own.height > size.height) size.height = own.height * 1.1f;
}

void ButtonTextImageSkin::setEnabled(bool e) {
  ButtonImageSkin::setEnabled(e);
  if (label) label->setColor(e ? textColor : kDisabledTextColor);
}

}  // namespace uilib
