#pragma once
// Draws UTF-8 text with TrueType fonts (SDL_ttf) into an RGBA image: white
// glyphs whose alpha is the coverage, so a node tints them with its colour.
// Lines break at '\n' and, within a width, between words (Latin) or between
// any two characters (CJK); characters the chosen font lacks are drawn, run by
// run, with the CJK fallback font. Fonts are opened once per file and pixel size
// and kept for the life of the process. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Image.h"

namespace stage {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class FontRasterizer {
 public:
  struct Request {
    std::string fontFile;
    int pixelSize = 12;
    std::string text;
    // The image size in pixels; 0 fits that side to the text.
    int width = 0, height = 0;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
  };
  static FontRasterizer& shared();

  // The font file a label's font name stands for: a path ending in .ttf, .ttc or
  // .otf as it is; any other name ("times" among them) the bundled serif font.
  static std::string fileForName(const std::string& name);
  // The rendered text (white, alpha = coverage); an empty image for empty text or
  // when no font opens (one log line).
  Image render(const Request& request);

 private:
  struct Font;
  struct Run;
  struct Line;
  class LineBuilder;

  FontRasterizer();
  Font* open(const std::string& file, int pixelSize);
  Font* fontFor(uint32_t code, Font* primary, Font* fallback) const;
  std::vector<Line> layout(const Request& request, Font* primary, Font* fallback);
  static void finishLine(Line& line, Font* primary);
  static void draw(const std::vector<Line>& lines, const Request& request, Image& image);

  bool ready_ = false;
  std::map<std::pair<std::string, int>, Font*> fonts_;
};

}  // namespace stage
