#pragma once
// A scroll area showing one long TrueType text, wrapped to the area's inner
// width and left-aligned, scrolled vertically.
#include <string>

#include "engine/core/Color.h"
#include "game/ui/BasScrollArea.h"

namespace stage {
class TextLabel;
}

namespace uilib {

class TextScrollArea : public BasScrollArea {
 public:
  TextScrollArea();
  const char* className() const override { return "TextScrollArea"; }

  void setTheme(const std::string& theme, const std::string& background);
  // The text shown from the next layout on; an empty font is "times".
  void setTextInfo(const std::string& text, const std::string& fontName, int fontSize, stage::Color color);
  const std::string& getText() const { return text; }
  // Wraps the text to the laid-out width and shows it.
  void childLayoutCompleted() override;

 private:
  std::string text;
  std::string fontName = "times";
  int fontSize = 16;
  stage::Color textColor = stage::Color::white();
  stage::TextLabel* label = nullptr;
};

}  // namespace uilib
