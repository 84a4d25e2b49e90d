/*
 * Loads three fonts through the shared font cache and reports gaps in what they can draw. fonts()
 * builds a character set for each font and passes it to font(), which stops at a font or page that
 * does not load, because the later tests read both. The tip texts are fixed at construction, so
 * they must be collected before this object is made.
 */
#include "tools/assetgen/check/FontCheck.h"

#include <set>

#include "engine/content/BitmapFonts.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Texture.h"

namespace assetgen {

namespace {

std::u32string basicCharacters() {
  std::u32string chars = U"0123456789x-()/";
  for (char32_t c = 'A'; c <= 'Z'; ++c) chars += c;
  for (char32_t c = 'a'; c <= 'z'; ++c) chars += c;
  return chars;
}

std::string utf8(char32_t code) {
  std::string out;
  stage::Utf8::append(out, code);
  return out;
}

}  // namespace

void FontCheck::fonts() {
  std::u32string tips = basicCharacters();
  for (const std::string& text : tipTexts_) {
    // next() moves pos past the character it decodes, so the loop needs no increment of its own.
    for (size_t pos = 0; pos < text.size();) tips += static_cast<char32_t>(stage::Utf8::next(text, pos));
  }
  font("fonts/uifontbig.fnt", basicCharacters());
  font("fonts/uifontsmall.fnt", basicCharacters());
  font("fonts/uifontintro.fnt", tips);
}

void FontCheck::font(const std::string& path, const std::u32string& needed) {
  report_.checked();
  stage::BitmapFont* font = stage::BitmapFonts::shared().get(path);
  bool pagesLoaded = font != nullptr;
  for (size_t page = 0; font && page < font->pageFiles().size(); ++page)
    pagesLoaded = pagesLoaded && font->pageTexture(static_cast<int>(page));
  if (!pagesLoaded) {
    report_.problem(path, "missing, damaged or without its page images");
    return;
  }
  // Sets, because the tips repeat characters: each faulty one is reported once per font.
  std::set<char32_t> missing, blank;
  for (char32_t code : needed) {
    const stage::BitmapFont::Glyph* glyph = font->glyph(code);
    if (!glyph) {
      // A space has nothing to draw, so it only has to exist.
      missing.insert(code);
    } else if (code != U' ' && (glyph->pixelWidth <= 0 || glyph->pixelHeight <= 0 || glyph->xAdvance <= 0)) {
      blank.insert(code);
    }
  }
  for (char32_t code : missing) report_.problem(path, "lacks \"" + utf8(code) + "\"");
  for (char32_t code : blank) report_.problem(path, "draws nothing for \"" + utf8(code) + "\"");
  for (const auto& [code, glyph] : font->glyphs()) {
    stage::Texture* page = font->pageTexture(glyph.page);
    if (!page || glyph.x < 0 || glyph.y < 0 || glyph.x + glyph.pixelWidth > page->getPixelsWide() ||
        glyph.y + glyph.pixelHeight > page->getPixelsHigh()) {
      report_.problem(path, "the glyph of \"" + utf8(code) + "\" lies off its page");
    }
  }
  for (const auto& [key, amount] : font->kernings()) {
    // The key packs the first character into the upper 32 bits and the second into the lower; "A"
    // before "V" is 0x0000004100000056.
    if (!font->glyph(static_cast<uint32_t>(key >> 32)) || !font->glyph(static_cast<uint32_t>(key & 0xffffffffu))) {
      report_.problem(path, "a kerning pair names a glyph the font lacks");
      break;
    }
  }
}

}  // namespace assetgen
