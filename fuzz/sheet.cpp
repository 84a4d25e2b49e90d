// Fuzz target: sprite-sheet property lists (formats 0 to 3).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/SpriteSheet.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  // The result is dropped: the parser's own run over the input is the whole test, whether or not a
  // sheet comes out.
  stage::SpriteSheet::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz/sheet.plist");
  return 0;
}
