#pragma once
// A themed box with a text that does not react to touches: a button text skin,
// or an image skin with a bitmap-font text centred on it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/BitmapLabel.h"
#include "game/ui/BasWidget.h"

namespace uilib {

class BasLabel : public BasWidget {
 public:
  BasLabel() = default;
  const char* className() const override { return "BasLabel"; }

  // The skin is a text skin of text in size s from the current theme's entry
  // theme (an empty entry gives the text alone); an empty font is "times".
  void setLabelInfo(const std::string& text, const std::string& theme, const stage::Size& s,
                    const std::string& fontName, int fontSize, stage::Color color);
  // An image skin of theme in size s and, when text and fontFile are given, a
  // bitmap-font text centred on it.
  void setLabelInfo(const char* text, const char* fontFile, const std::string& theme, const stage::Size& s,
                    stage::Color color);
  // A bitmap-font text stays centred on the label whatever size layout gives it.
  void finishLayout() override;
  // Changes the text of a text skin.
  void setLabelText(const std::string& text);
  const std::string& getText() const { return text; }

  // Adds a bitmap-font text of text in fontFile to frame, centred on the frame's
  // skin (whose frame size becomes the text's size when it has none). Null when
  // text or fontFile is missing or the font does not load.
  static stage::BitmapLabel* addBitmapText(BasFrame* frame, const char* text, const char* fontFile,
                                           stage::Color color);
  // Puts label (when there is one) at the centre of frame's laid-out box.
  static void centreBitmapText(BasFrame* frame, stage::BitmapLabel* label);

  int tagValue = -1;

 private:
  std::string text;
  stage::WeakRef<stage::BitmapLabel> bitmapText;
};

}  // namespace uilib
