#pragma once
// A label drawn with a TrueType font: the text is rendered into a texture (at
// the font size times the content scale, so it stays sharp on a 2x asset tree)
// and drawn as one quad tinted by the displayed colour and opacity. The font is
// a name ("times" and any name that is not a font file map to the bundled serif
// font) or a .ttf path; CJK characters the font lacks come from the CJK font.
// Dimensions of 0 fit the text; otherwise the text wraps within the width and is
// aligned horizontally and vertically inside the box, which is the content size.
// The texture is rendered again only when the text, font, size or dimensions
// (or the alignment) change. Anchor point (0.5, 0.5).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/scene/Node.h"

namespace stage {

class Texture;

class TextLabel : public Node {
 public:
  static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                           Size dimensions = {}, TextHAlign hAlign = TextHAlign::Center,
                           TextVAlign vAlign = TextVAlign::Top);
  ~TextLabel() override;

  const char* className() const override { return "TextLabel"; }
  // The text, for tree dumps.
  std::string debugLabel() const override { return text_; }
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float points);
  float getFontSize() const { return fontSize_; }
  void setDimensions(Size dimensions);
  Size getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlign alignment);
  TextHAlign getHorizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(TextVAlign alignment);
  TextVAlign getVerticalAlignment() const { return vAlign_; }
  // The rendered text, or null for empty text.
  Texture* getTexture() const { return texture_.get(); }
  // How many times the text has been rendered (each change renders once).
  int getRenderCount() const { return renderCount_; }

  void draw(RenderQueue& queue, const Affine& transform) override;

 private:
  TextLabel() = default;
  // Applies change when it alters the label, then renders again.
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    render();
  }
  void render();

  std::string text_;
  std::string fontName_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlign hAlign_ = TextHAlign::Center;
  TextVAlign vAlign_ = TextVAlign::Top;
  Ref<Texture> texture_;
  int renderCount_ = 0;
};

}  // namespace stage
