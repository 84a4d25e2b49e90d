/*
 * Turns UTF-8 text into positioned glyph quads when a label is created or a setter sees a real
 * change, then replays those quads on each draw. layout() runs a temporary Layout over the text,
 * which fills the label's quads_, quadLines_ and lineWidths_; layout() itself then moves the quads
 * from line-relative to block coordinates and sets the content size. quads_ and quadLines_ run in
 * parallel, and quadLines_ holds indexes into lineWidths_, so the three must be rebuilt together.
 */
#include "engine/scene/BitmapLabel.h"

#include <algorithm>

#include "engine/content/BitmapFonts.h"
#include "engine/core/Utf8.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Texture.h"

namespace stage {

// ============================================================================
// Layout: places glyphs pen position by pen position, line by line. A glyph that
// would cross the wrap width moves the current word to a new line (Latin), or
// starts a new line itself (CJK, or a word longer than the width). Quads are
// first placed relative to their line's top; finish() stacks the lines and
// aligns them once the block's size is known.
// ============================================================================

class BitmapLabel::Layout {
 public:
  explicit Layout(BitmapLabel& label) : label_(label), font_(*label.font_), width_(label.width_) {}

  // Empty text leaves no lines at all, so the block height is 0, while a trailing '\n' still adds
  // an empty last line.
  void run(std::string_view text) {
    label_.quads_.clear();
    label_.quadLines_.clear();
    label_.lineWidths_.clear();
    if (text.empty()) return;
    // The first line's entry must exist before a glyph is placed, because addQuad() takes the last
    // index as its line.
    label_.lineWidths_.push_back(0);
    for (size_t pos = 0; pos < text.size();) {
      uint32_t code = Utf8::next(text, pos);
      if (code == '\n') {
        newLine();
      } else if (code != '\r') {
        // A missing glyph moves neither the pen nor previous_, so the next glyph kerns against the
        // last one found.
        const BitmapFont::Glyph* glyph = font_.glyph(code);
        if (glyph) place(code, *glyph);
        else font_.reportMissingGlyph(code);
      }
    }
    // newLine() and wrap() record only the width of the line they leave, so the last line is
    // closed here.
    label_.lineWidths_.back() = inkEnd_;
  }

 private:
  static constexpr size_t kNoBreak = static_cast<size_t>(-1);
  static bool isBlank(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

  void newLine() {
    label_.lineWidths_.back() = inkEnd_;
    label_.lineWidths_.push_back(0);
    penX_ = inkEnd_ = 0;
    previous_ = 0;
    // With no quad on the line yet, place() will not wrap, so a glyph wider than the wrap width
    // still lands somewhere.
    lineFirstQuad_ = label_.quads_.size();
    breakQuad_ = kNoBreak;
  }

  // Records the state to return to if the next word has to move. With 10-point advances, "abc "
  // leaves breakX_ at 40 but breakInk_ at 30, so the blank does not count in the line's width.
  void markBreak() {
    breakQuad_ = label_.quads_.size();
    breakX_ = penX_;
    breakInk_ = inkEnd_;
  }

  void place(uint32_t code, const BitmapFont::Glyph& glyph) {
    float kern = previous_ ? font_.kerning(previous_, code) : 0;
    if (isBlank(code)) {
      penX_ += kern + glyph.xAdvance;
      previous_ = code;
      markBreak();
      return;
    }
    // The glyph's right edge is tested, not its advance. Blanks have returned above, so they can
    // run past the width without wrapping.
    bool crosses = width_ > 0 && penX_ + kern + glyph.xOffset + glyph.width > width_;
    // Kerning is dropped on a fresh line but kept when the word moved, since the preceding glyph
    // moved with it.
    if (crosses && label_.quads_.size() > lineFirstQuad_) kern = wrap(code) ? 0 : kern;
    addQuad(code, glyph, penX_ + kern + glyph.xOffset);
    penX_ += kern + glyph.xAdvance;
    inkEnd_ = penX_;
    previous_ = code;
    if (Utf8::isCjk(code)) markBreak();
  }

  // Starts a new line before code; true when the pen starts it afresh (no kerning).
  bool wrap(uint32_t code) {
    // There is a word to move only if quads follow the last break; right after a blank the new
    // glyph simply starts the line.
    bool moveWord = !Utf8::isCjk(code) && breakQuad_ != kNoBreak && breakQuad_ < label_.quads_.size();
    if (!moveWord) {
      newLine();
      return true;
    }
    size_t first = breakQuad_;
    float shift = breakX_;
    label_.lineWidths_.back() = breakInk_;
    label_.lineWidths_.push_back(0);
    int line = static_cast<int>(label_.lineWidths_.size()) - 1;
    // Continuing the example at width 50: 'd' sits at 40 and 'e' would end at 60, so 'd' shifts by
    // 40 to 0 and 'e' follows at 10.
    for (size_t i = first; i < label_.quads_.size(); ++i) {
      label_.quads_[i].rect.origin.x -= shift;
      label_.quadLines_[i] = line;
    }
    penX_ -= shift;
    inkEnd_ -= shift;
    lineFirstQuad_ = first;
    // The old break now lies at the line's start; keeping it would move the same word again.
    breakQuad_ = kNoBreak;
    return false;
  }

  void addQuad(uint32_t code, const BitmapFont::Glyph& glyph, float x) {
    // y grows upwards from the line's top at 0: yOffset 4 and height 20 give a rectangle from -24
    // to -4.
    GlyphQuad q{{x, -glyph.yOffset - glyph.height, glyph.width, glyph.height}, 0, 0, 1, 1, glyph.page, code};
    if (Texture* page = font_.pageTexture(glyph.page)) {
      float w = static_cast<float>(page->getPixelsWide()), h = static_cast<float>(page->getPixelsHigh());
      q.u0 = glyph.x / w, q.v0 = glyph.y / h;
      q.u1 = (glyph.x + glyph.pixelWidth) / w, q.v1 = (glyph.y + glyph.pixelHeight) / h;
    }
    label_.quads_.push_back(q);
    label_.quadLines_.push_back(static_cast<int>(label_.lineWidths_.size()) - 1);
  }

  BitmapLabel& label_;
  BitmapFont& font_;
  float width_;
  // penX_ includes trailing blanks and inkEnd_ does not.
  float penX_ = 0, inkEnd_ = 0;
  uint32_t previous_ = 0;
  size_t lineFirstQuad_ = 0;
  size_t breakQuad_ = kNoBreak;
  float breakX_ = 0, breakInk_ = 0;
};

// ============================================================================
// BitmapLabel
// ============================================================================

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontPath, float width,
                                 TextHAlign alignment) {
  BitmapFont* font = BitmapFonts::shared().get(fontPath);
  return font ? createWithFont(text, font, width, alignment) : nullptr;
}

BitmapLabel* BitmapLabel::createWithFont(const std::string& text, BitmapFont* font, float width,
                                         TextHAlign alignment) {
  if (!font) return nullptr;
  auto* label = new BitmapLabel(font, width, alignment);
  label->text_ = text;
  // Called directly because setString() would return early for an empty text.
  label->layout();
  label->releaseLater();
  return label;
}

BitmapLabel::BitmapLabel(BitmapFont* font, float width, TextHAlign alignment)
    : font_(font), width_(std::max(0.0f, width)), alignment_(alignment) {
  setAnchorPoint({0.5f, 0.5f});
}

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void BitmapLabel::setWidth(float width) {
  // Clamped before the comparison, so a negative width on an unwrapped label changes nothing.
  width = std::max(0.0f, width);
  if (width == width_) return;
  width_ = width;
  layout();
}

void BitmapLabel::setAlignment(TextHAlign alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  layout();
}

void BitmapLabel::layout() {
  Layout(*this).run(text_);
  float blockWidth = width_;
  if (blockWidth <= 0)
    for (float w : lineWidths_) blockWidth = std::max(blockWidth, w);
  float lineHeight = font_->lineHeight();
  float height = lineHeight * static_cast<float>(lineWidths_.size());
  // The share of a line's spare width put on its left: a 120-point line in a 200-point block moves
  // 0, 40 or 80 points.
  float share = alignment_ == TextHAlign::Left ? 0 : alignment_ == TextHAlign::Center ? 0.5f : 1;
  for (size_t i = 0; i < quads_.size(); ++i) {
    int line = quadLines_[i];
    quads_[i].rect.origin.x += (blockWidth - lineWidths_[line]) * share;
    quads_[i].rect.origin.y += height - lineHeight * static_cast<float>(line);
  }
  setContentSize({blockWidth, height});
}

void BitmapLabel::draw(RenderQueue& queue, const Affine& transform) {
  Color color = getDisplayedColor();
  color.a = static_cast<uint8_t>(color.a * getDisplayedOpacity() / 255);
  for (const GlyphQuad& q : quads_) {
    Texture* page = font_->pageTexture(q.page);
    if (!page) continue;
    RenderQueue::Vertex v[4];
    Vec2 ll = transform.apply(q.rect.origin);
    Vec2 lr = transform.apply({q.rect.maxX(), q.rect.minY()});
    Vec2 ul = transform.apply({q.rect.minX(), q.rect.maxY()});
    Vec2 ur = transform.apply({q.rect.maxX(), q.rect.maxY()});
    // The lower corners take v1, because v0 belongs to the glyph's top edge.
    v[0] = {ll.x, ll.y, color, q.u0, q.v1};
    v[1] = {lr.x, lr.y, color, q.u1, q.v1};
    v[2] = {ul.x, ul.y, color, q.u0, q.v0};
    v[3] = {ur.x, ur.y, color, q.u1, q.v0};
    queue.addQuadIfSeen(page, BlendMode::Alpha, v);
  }
}

}  // namespace stage
