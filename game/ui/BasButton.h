#pragma once
// The button of every screen: a themed image (and text) that grows by
// pressScale while pressed, or shows its pressed skin when it has one, and
// clicks when a touch that began on it is released over it (touches as in
// BasPressButton). The pressed look is the pressed skin when there is one, else
// the scale at rest times 1 + pressScale; the normal look puts back the normal
// skin or the scale.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/BitmapLabel.h"
#include "game/ui/BasPressButton.h"

namespace uilib {

class BasButton : public BasPressButton {
 public:
  const char* className() const override { return "BasButton"; }

  // A text skin of text in size s from the current theme's entry theme (font
  // "times" when fontName is empty); with pressedTheme, a pressed skin made alike.
  void setButtonInfo(const std::string& text, const std::string& theme, const stage::Size& s,
                     const std::string& pressedTheme, const std::string& fontName, int fontSize, stage::Color color);
  // An image skin of theme in size s with a bitmap-font text centred on it when
  // text and fontFile are given; a 0 x 0 size takes the text's size.
  void setButtonInfo(const char* text, const char* fontFile, const std::string& theme, const stage::Size& s,
                     stage::Color color);
  // As the previous, on a nine-part background of theme.
  void setButtonInfoWithBorder(const char* text, const char* fontFile, const std::string& theme,
                               const stage::Size& s, stage::Color color);

  // A bitmap-font text stays centred on the button whatever size layout gives it.
  void finishLayout() override;

  const std::string& getTheme() const { return theme; }
  const std::string& getText() const { return text; }
  BasSkin* getNormalSkin() const { return normalSkin.get(); }
  BasSkin* getPressedSkin() const { return pressedSkin.get(); }

 protected:
  // The pressed (normal) skin when there is a pressed skin, else the press scale.
  void showPressed(bool on) override;

 private:
  void useNormalSkin(BasSkin* made);
  void showSkin(BasSkin* shown);

  std::string text;
  std::string theme;
  stage::Ref<BasSkin> normalSkin;
  stage::Ref<BasSkin> pressedSkin;
  stage::WeakRef<stage::BitmapLabel> bitmapText;
};

}  // namespace uilib
