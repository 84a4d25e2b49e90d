// Fuzz target: BMFont text files, parsed at content scale 2 and, when they load,
// used to lay out the input's own first bytes as (mostly malformed) UTF-8 text
// in a label that wraps, so the parser and the layout both meet hostile input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/BitmapFont.h"
#include "engine/core/Log.h"
#include "engine/core/RefCounted.h"
#include "engine/scene/BitmapLabel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  stage::BitmapFont* font = stage::BitmapFont::parse(bytes, 2, "fuzz.fnt");
  if (!font) return 0;
  std::string text(bytes.substr(0, std::min<size_t>(size, 96)));
  float width = size > 0 ? data[size - 1] % 64 : 0;
  auto align = static_cast<stage::TextHAlign>(size % 3);
  if (stage::BitmapLabel* label = stage::BitmapLabel::createWithFont(text, font, width, align)) {
    for (const auto& quad : label->getGlyphQuads())
      if (!(quad.rect.size.width >= 0)) __builtin_trap();
    label->setString(text + "\n" + text);
  }
  font->release();
  stage::ReleasePool::drain();
  return 0;
}
