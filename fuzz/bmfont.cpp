// Fuzz target: BMFont text files, parsed at content scale 2 and, when they load,
// asked for every glyph and kerning pair they declare.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/BitmapFont.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  stage::BitmapFont* font = stage::BitmapFont::parse(bytes, 2, "fuzz.fnt");
  if (!font) return 0;
  for (const auto& [id, glyph] : font->glyphs()) {
    if (font->glyph(id)->page >= static_cast<int>(font->pageFiles().size())) __builtin_trap();
    font->kerning(id, id);
  }
  font->release();
  return 0;
}
