#pragma once
// A label drawn with a bitmap font: UTF-8 text with kerning, '\n' line breaks,
// a width to wrap at (between words for Latin text, between any two characters
// for CJK) and left, centred or right alignment of each line within the block.
// The content size is the text block (the wrap width when one is set) and the
// anchor point is its centre. Laying out happens only when the text, width or
// alignment changes; drawing puts one quad per glyph into the render queue,
// tinted by the displayed colour and opacity, with no node per glyph. A glyph
// the font lacks is skipped (logged once per font and character).
#include <string>
#include <vector>

#include "engine/content/BitmapFont.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/scene/Node.h"

namespace stage {

class BitmapLabel : public Node {
 public:
  // One laid-out glyph: its rectangle in the label's space and its source.
  struct GlyphQuad {
    Rect rect;
    float u0, v0, u1, v1;
    int page;
    uint32_t code;
  };

  // A label with the font file at fontPath (through the font cache), or null and
  // one log line when the font does not load. width 0 means no wrapping.
  static BitmapLabel* create(const std::string& text, const std::string& fontPath, float width = 0,
                             TextHAlign alignment = TextHAlign::Left);
  // A label with a font already loaded (its pages attached for drawing).
  static BitmapLabel* createWithFont(const std::string& text, BitmapFont* font, float width = 0,
                                     TextHAlign alignment = TextHAlign::Left);
  ~BitmapLabel() override;

  const char* className() const override { return "BitmapLabel"; }
  // The text, for tree dumps.
  std::string debugLabel() const override { return text_; }
  // Lays the text out again only when it differs from the current one.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setWidth(float width);
  float getWidth() const { return width_; }
  void setAlignment(TextHAlign alignment);
  TextHAlign getAlignment() const { return alignment_; }
  BitmapFont* getFont() const { return font_.get(); }
  // The glyphs as laid out (lines top to bottom, each left to right).
  const std::vector<GlyphQuad>& getGlyphQuads() const { return quads_; }
  size_t getLineCount() const { return lineWidths_.size(); }

  void draw(RenderQueue& queue, const Affine& transform) override;

 private:
  class Layout;
  BitmapLabel(BitmapFont* font, float width, TextHAlign alignment);
  void layout();

  Ref<BitmapFont> font_;
  std::string text_;
  float width_ = 0;
  TextHAlign alignment_ = TextHAlign::Left;
  std::vector<GlyphQuad> quads_;
  std::vector<int> quadLines_;
  std::vector<float> lineWidths_;
};

}  // namespace stage
