#pragma once
// A button image stretched to the frame size with a TrueType text centred on it.
// Disabled, the image turns grey and the text (166, 166, 166).
#include <string>

#include "engine/core/Color.h"
#include "game/ui/ButtonImageSkin.h"

namespace stage {
class TextLabel;
}

namespace uilib {

class ButtonTextImageSkin : public ButtonImageSkin {
 public:
  static constexpr stage::Color kDisabledTextColor{166, 166, 166};

  // Frame size first, then the text, then the theme's image entry name.
  static ButtonTextImageSkin* create(const std::string& text, const stage::Size& size, UiThemeDef* skinTheme,
                                     const std::string& name, const std::string& fontName, int fontSize,
                                     stage::Color color);
  const char* className() const override { return "ButtonTextImageSkin"; }

  // Replaces the label; an empty text leaves none. The label wraps within the
  // frame size (when set) and is centred on the skin.
  void setText(const std::string& text, const std::string& fontName, int fontSize, stage::Color color);
  // Changes the label's words, making the label in the stored font when there was none.
  void updateText(const std::string& text);
  const std::string& getText() const { return text; }
  stage::TextLabel* getLabel() const { return label; }

  // Before the image is found the label alone is fitted to the frame.
  void setFrameSize(const stage::Size& size) override;
  void reLayout() override;
  // The image's size (or the frame size), widened to 1.1 x the label where the label is larger.
  void getPreferedSize(stage::Size& size) override;
  void setEnabled(bool e) override;

 private:
  ButtonTextImageSkin() = default;
  stage::Vec2 labelCentre() const;

  std::string text;
  std::string fontName = "times";
  int fontSize = 16;
  stage::Color textColor = stage::Color::white();
  stage::TextLabel* label = nullptr;
};

}  // namespace uilib
