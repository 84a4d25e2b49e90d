/*
 * Builds a button's look from theme entries and swaps it while the button is pressed. Each info
 * setter makes a skin and installs it through useNormalSkin. The bitmap-font variants then lay a
 * label over it, which finishLayout centres again. A press goes through showSkin when there is a
 * pressed skin, and to the base class otherwise.
 */
#include "game/ui/BasButton.h"

#include "game/ui/BasLabel.h"
#include "game/ui/BorderImageSkin.h"
#include "game/ui/ButtonTextImageSkin.h"
#include "game/ui/ThemeMgr.h"

namespace uilib {
namespace {

UiThemeDef* currentTheme() { return ThemeMgr::getInstance()->getThemeByName(); }

}  // namespace

void BasButton::setButtonInfo(const std::string& newText, const std::string& newTheme, const stage::Size& s,
                              const std::string& pressedTheme, const std::string& fontName, int fontSize,
                              stage::Color color) {
  text = newText;
  theme = newTheme;
  const std::string font = fontName.empty() ? "times" : fontName;
  useNormalSkin(ButtonTextImageSkin::create(text, s, currentTheme(), theme, font, fontSize, color));
  pressedSkin = pressedTheme.empty()
                    ? nullptr
                    : ButtonTextImageSkin::create(text, s, currentTheme(), pressedTheme, font, fontSize, color);
}

void BasButton::setButtonInfo(const char* newText, const char* fontFile, const std::string& newTheme,
                              const stage::Size& s, stage::Color color) {
  text = newText ? newText : "";
  theme = newTheme;
  useNormalSkin(ButtonTextImageSkin::create("", s, currentTheme(), theme, "", 0, color));
  // Needs the skin in place first: addBitmapText measures the frame's skin to size and position
  // the label.
  bitmapText = BasLabel::addBitmapText(this, newText, fontFile, color);
}

void BasButton::setButtonInfoWithBorder(const char* newText, const char* fontFile, const std::string& newTheme,
                                        const stage::Size& s, stage::Color color) {
  text = newText ? newText : "";
  theme = newTheme;
  useNormalSkin(BorderImageSkin::create(s, currentTheme(), theme));
  bitmapText = BasLabel::addBitmapText(this, newText, fontFile, color);
}

void BasButton::finishLayout() {
  BasPressButton::finishLayout();
  BasLabel::centreBitmapText(this, bitmapText.get());
}

// The normalSkin reference keeps the skin alive while the pressed one is shown, because
// BasFrame::setSkin removes the outgoing skin from the frame.
void BasButton::useNormalSkin(BasSkin* made) {
  normalSkin = made;
  setSkin(made);
}

void BasButton::showSkin(BasSkin* shown) {
  if (!shown || shown == skin) return;
  setSkin(shown);
  // setSkin only attaches the skin, so the layout step is repeated for the one that has just come
  // in.
  finishLayout();
}

void BasButton::showPressed(bool on) {
  if (pressedSkin) {
    showSkin(on ? pressedSkin.get() : normalSkin.get());
  } else {
    BasPressButton::showPressed(on);
  }
}

}  // namespace uilib
