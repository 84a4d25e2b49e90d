/*
 * Gives a label its themed skin and text, and holds the bitmap-text helpers that BasButton uses
 * too. A bitmap-font text is a separate child above the skin. addBitmapText places it from the
 * skin's preferred size, and centreBitmapText moves it once layout has settled the frame's content
 * size.
 */
#include "game/ui/BasLabel.h"

#include "engine/scene/BitmapLabel.h"
#include "game/ui/ButtonTextImageSkin.h"
#include "game/ui/ThemeMgr.h"

namespace uilib {

void BasLabel::setLabelInfo(const std::string& newText, const std::string& theme, const stage::Size& s,
                            const std::string& fontName, int fontSize, stage::Color color) {
  text = newText;
  setSkin(ButtonTextImageSkin::create(text, s, ThemeMgr::getInstance()->getThemeByName(), theme,
                                      fontName.empty() ? "times" : fontName, fontSize, color));
}

void BasLabel::setLabelInfo(const char* newText, const char* fontFile, const std::string& theme,
                            const stage::Size& s, stage::Color color) {
  text = newText ? newText : "";
  setSkin(ButtonTextImageSkin::create("", s, ThemeMgr::getInstance()->getThemeByName(), theme, "", 0, color));
  bitmapText = addBitmapText(this, newText, fontFile, color);
}

void BasLabel::finishLayout() {
  BasWidget::finishLayout();
  centreBitmapText(this, bitmapText.get());
}

void BasLabel::setLabelText(const std::string& newText) {
  text = newText;
  // With no skin, or one of another type, the cast gives null and only the stored text changes.
  if (auto* textSkin = dynamic_cast<ButtonTextImageSkin*>(skin)) textSkin->updateText(newText);
}

stage::BitmapLabel* BasLabel::addBitmapText(BasFrame* frame, const char* text, const char* fontFile,
                                            stage::Color color) {
  if (!text || !fontFile) return nullptr;
  stage::BitmapLabel* label = stage::BitmapLabel::create(text, fontFile);
  if (!label) return nullptr;
  label->setColor(color);
  label->setAnchorPoint({0.5f, 0.5f});
  // Z-order 1 draws the text above the skin, which BasFrame adds at 0.
  frame->addChild(label, 1);
  stage::Size size;
  if (BasSkin* skin = frame->getSkin()) {
    skin->getPreferedSize(size);
    // Applies only when neither side is positive. A 120 x 30 text on a 0 x 0 skin makes the skin
    // 120 x 30 and puts the label at (60, 15).
    if (size.width <= 0 && size.height <= 0) {
      size = label->getContentSize();
      skin->setFrameSize(size);
    }
  }
  label->setPosition(size.width / 2, size.height / 2);
  return label;
}

void BasLabel::centreBitmapText(BasFrame* frame, stage::BitmapLabel* label) {
  // Null is normal here: a text skin has no bitmap label, and callers pass their weak reference's
  // pointer unchecked.
  if (!label) return;
  const stage::Size box = frame->getContentSize();
  label->setPosition(box.width / 2, box.height / 2);
}

}  // namespace uilib
