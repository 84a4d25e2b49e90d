/*
 * Turns a text request into a white image whose alpha channel holds the glyph coverage. render()
 * opens a primary and a CJK font, layout() picks one of them for each code point and feeds
 * LineBuilder, which wraps the text into lines, and draw() places the runs for blit() to copy in.
 * finishLine() has to run before draw(), which relies on the widths, heights and ascents it sets.
 * Opened fonts are cached by file and pixel size.
 */
#include "engine/platform/FontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace stage {

// ============================================================================
// Contents: fonts and names | units and lines (layout) | drawing into the image
// ============================================================================

namespace {

constexpr const char* kSerifFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Limits each side of the image; text beyond it is cropped by the bounds checks in blit().
constexpr int kMaxSide = 8192;

// The suffix must be lower case, since only the end of s is lowered.
bool endsWith(const std::string& s, const char* suffix) {
  std::string_view tail(suffix);
  if (s.size() < tail.size()) return false;
  std::string lower = s.substr(s.size() - tail.size());
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == tail;
}

bool isSpace(uint32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

// open() returns the same pointer for the same file and size, so comparing pointers tells whether
// two runs share a font.
struct FontRasterizer::Font {
  TTF_Font* ttf = nullptr;
  int lineSkip = 0;
  int ascent = 0;
};

// Text in one font on one line.
struct FontRasterizer::Run {
  Font* font = nullptr;
  std::string text;
  int width = 0;
};

// While lines are built, width is a sum of single-character widths; finishLine() replaces it and
// fills in height and ascent.
struct FontRasterizer::Line {
  std::vector<Run> runs;
  int width = 0, height = 0, ascent = 0;
};

// ---- Fonts and names --------------------------------------------------------

FontRasterizer& FontRasterizer::shared() {
  static FontRasterizer* instance = new FontRasterizer();  // fonts stay open until the process ends
  return *instance;
}

FontRasterizer::FontRasterizer() {
  // When this fails, open() yields null for every font and render() returns an empty image.
  ready_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ready_) Log::format("FontRasterizer::init,error,%s", TTF_GetError());
}

std::string FontRasterizer::fileForName(const std::string& name) {
  if (endsWith(name, ".ttf") || endsWith(name, ".ttc") || endsWith(name, ".otf")) return name;
  return kSerifFont;
}

FontRasterizer::Font* FontRasterizer::open(const std::string& file, int pixelSize) {
  auto key = std::make_pair(file, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* ttf = ready_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
  Font* font = nullptr;
  if (ttf) {
    font = new Font{ttf, TTF_FontLineSkip(ttf), TTF_FontAscent(ttf)};
  } else {
    Log::format("FontRasterizer::open,error,%s: %s", file.c_str(), TTF_GetError());
  }
  fonts_[key] = font;  // a file that failed is not tried again
  return font;
}

FontRasterizer::Font* FontRasterizer::fontFor(uint32_t code, Font* primary, Font* fallback) const {
  // TTF_GlyphIsProvided takes a 16-bit code, so code points above 0xFFFF stay with the primary
  // font. ASCII stays there too, without a lookup.
  if (!fallback || code < 0x80 || code > 0xFFFF || TTF_GlyphIsProvided(primary->ttf, static_cast<Uint16>(code)))
    return primary;
  return TTF_GlyphIsProvided(fallback->ttf, static_cast<Uint16>(code)) ? fallback : primary;
}

// ---- Units and lines --------------------------------------------------------

namespace {

int measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

// Gathers units (what may not be split: a word with its trailing blanks, or one
// CJK character with its) and places them on lines no wider than the width.
class FontRasterizer::LineBuilder {
 public:
  // Starts with one line, so lines_.back() is valid from the first unit on.
  explicit LineBuilder(int width) : width_(width), lines_(1) {}

  void add(Font* font, std::string_view piece, bool blank) {
    if (unit_.empty() || unit_.back().font != font) unit_.push_back({font, {}, 0});
    unit_.back().text += piece;
    unitWidth_ += measure(font->ttf, std::string(piece));
    // The width up to the last non-blank; blanks after it do not count when endUnit() tests the
    // fit.
    if (!blank) unitInk_ = unitWidth_;
  }
  void endUnit() {
    if (unit_.empty()) return;
    // With width 100 and a line at 60, a unit with ink 38 stays even if its blanks bring the line
    // to 105, while ink 41 wraps. An empty line takes a unit of any width, so an overlong word
    // sticks out rather than leaving a blank line before it. A width of 0 or less turns wrapping
    // off.
    if (width_ > 0 && !lines_.back().runs.empty() && lines_.back().width + unitInk_ > width_) lines_.emplace_back();
    std::vector<Run>& runs = lines_.back().runs;
    for (Run& run : unit_) {
      if (!runs.empty() && runs.back().font == run.font) runs.back().text += run.text;
      else runs.push_back(std::move(run));
    }
    lines_.back().width += unitWidth_;
    unit_.clear();
    unitWidth_ = unitInk_ = 0;
  }
  void newLine() { lines_.emplace_back(); }
  std::vector<Line> take() { return std::move(lines_); }

 private:
  int width_;
  std::vector<Line> lines_;
  std::vector<Run> unit_;
  int unitWidth_ = 0, unitInk_ = 0;
};

// Cuts the text into units: "ab cd" becomes "ab " and "cd", because the blank closes the unit and
// the c then starts a new one.
std::vector<FontRasterizer::Line> FontRasterizer::layout(const Request& request, Font* primary, Font* fallback) {
  LineBuilder builder(request.width);
  std::string_view text = request.text;
  bool unitClosed = false;  // after a blank or a CJK character the next ink starts a new unit
  for (size_t pos = 0; pos < text.size();) {
    size_t start = pos;
    uint32_t code = Utf8::next(text, pos);
    if (code == '\n' || code == '\r') {
      builder.endUnit();
      // Only the line feed breaks the line, so "\r\n" counts once. A final "\n" leaves an empty
      // last line.
      if (code == '\n') builder.newLine();
      unitClosed = false;
      continue;
    }
    bool blank = isSpace(code), cjk = Utf8::isCjk(code);
    // A blank never ends a unit itself, so it stays with the word before it; a CJK character
    // always starts a new one.
    if ((!blank && unitClosed) || cjk) builder.endUnit();
    builder.add(fontFor(code, primary, fallback), text.substr(start, pos - start), blank);
    unitClosed = blank || cjk;
  }
  builder.endUnit();
  std::vector<Line> lines = builder.take();
  for (Line& line : lines) finishLine(line, primary);
  return lines;
}

// Drops trailing blanks, along with runs left empty by that, so that alignment sees only the ink.
// Each run is then measured whole, as kerning can make it differ from the sum of its characters.
void FontRasterizer::finishLine(Line& line, Font* primary) {
  while (!line.runs.empty()) {
    std::string& t = line.runs.back().text;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    if (!t.empty()) break;
    line.runs.pop_back();
  }
  line.width = 0;
  // Starting from the primary font gives a line without runs its normal height.
  line.height = primary->lineSkip;
  line.ascent = primary->ascent;
  for (Run& run : line.runs) {
    run.width = measure(run.font->ttf, run.text);
    line.width += run.width;
    line.height = std::max(line.height, run.font->lineSkip);
    line.ascent = std::max(line.ascent, run.font->ascent);
  }
}

// ---- Drawing into the image -------------------------------------------------

namespace {

// Lays the coverage of a white rendering of text at (x, y) into image.
void blit(TTF_Font* font, const std::string& text, int x, int y, Image& image) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // RGBA32 fixes the byte order as r, g, b, a on every platform, so alpha is at offset 3 below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return;
  for (int row = 0; row < rgba->h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= image.height()) continue;
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= image.width()) continue;
      uint8_t* dst = image.data() + (static_cast<size_t>(ty) * image.width() + tx) * 4;
      // Taking the maximum keeps the transparent part of one run's box from erasing a neighbour's
      // glyph that reaches into it.
      dst[3] = std::max(dst[3], src[col * 4 + 3]);
    }
  }
  SDL_FreeSurface(rgba);
}

// With room 100 and used 60 the offsets are 0, 20 and 40. Text larger than the room gives a
// negative offset, so its start is cropped.
int alignOffset(int room, int used, int align) { return align == 0 ? 0 : align == 1 ? (room - used) / 2 : room - used; }

}  // namespace

void FontRasterizer::draw(const std::vector<Line>& lines, const Request& request, Image& image) {
  int textHeight = 0;
  for (const Line& line : lines) textHeight += line.height;
  int y = alignOffset(image.height(), textHeight, static_cast<int>(request.vAlign));
  for (const Line& line : lines) {
    int x = alignOffset(image.width(), line.width, static_cast<int>(request.hAlign));
    for (const Run& run : line.runs) {
      // Puts all runs on one baseline: with a line ascent of 20, a run whose ascent is 16 starts 4
      // pixels lower.
      blit(run.font->ttf, run.text, x, y + line.ascent - run.font->ascent, image);
      x += run.width;
    }
    y += line.height;
  }
}

Image FontRasterizer::render(const Request& request) {
  Font* primary = open(fileForName(request.fontFile), std::clamp(request.pixelSize, 1, 1000));
  // A named font that cannot be opened is replaced by the serif font at the same size.
  if (!primary) primary = open(kSerifFont, std::clamp(request.pixelSize, 1, 1000));
  if (!primary || request.text.empty()) return {};
  Font* fallback = open(kCjkFont, std::clamp(request.pixelSize, 1, 1000));
  std::vector<Line> lines = layout(request, primary, fallback);
  int fitWidth = 0, fitHeight = 0;
  for (const Line& line : lines) fitWidth = std::max(fitWidth, line.width), fitHeight += line.height;
  // A requested side of 0 or less means fitting the text: the widest line, or the sum of the line
  // heights.
  Image image(std::min(request.width > 0 ? request.width : fitWidth, kMaxSide),
              std::min(request.height > 0 ? request.height : fitHeight, kMaxSide));
  size_t bytes = static_cast<size_t>(image.width()) * image.height() * 4;
  // blit() writes alpha only, so the colour has to be white beforehand.
  for (size_t i = 0; i < bytes; ++i) image.data()[i] = i % 4 == 3 ? 0 : 255;  // clear white
  draw(lines, request, image);
  return image;
}

}  // namespace stage
