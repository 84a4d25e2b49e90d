/*
 * Keeps a text and its style and turns them into a scrolled label during layout. The setters only
 * store values; childLayoutCompleted creates the label once, then updates it on later passes.
 */
#include "game/ui/TextScrollArea.h"

#include "engine/scene/TextLabel.h"
#include "game/ui/ScrollViewDelegate.h"

namespace uilib {

TextScrollArea::TextScrollArea() : BasScrollArea("", "bg", {0, 0}) {}

void TextScrollArea::setTheme(const std::string& theme, const std::string& background) {
  themeName = theme;
  bgTheme = background;
}

void TextScrollArea::setTextInfo(const std::string& newText, const std::string& font, int size, stage::Color color) {
  text = newText;
  fontName = font.empty() ? "times" : font;
  fontSize = size;
  textColor = color;
}

void TextScrollArea::childLayoutCompleted() {
  BasScrollArea::childLayoutCompleted();
  if (text.empty()) return;
  // Read after the base class has finished its pass, since the wrap width is the delegate's
  // laid-out width. The height of 0 sets no fixed height.
  const stage::Size wrap(delegate->getAnchoredWidth(), 0);
  if (!label) {
    label = stage::TextLabel::create(text, fontName, static_cast<float>(fontSize), wrap, stage::TextHAlign::Left);
  } else {
    label->setString(text);
    label->setFontName(fontName);
    label->setFontSize(static_cast<float>(fontSize));
    label->setDimensions(wrap);
  }
  label->setColor(textColor);
  setContainer(label, label->getContentSize(), true);
}

}  // namespace uilib
