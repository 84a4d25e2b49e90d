// Fuzz target: binary BMFont files (version 3). The header is given, so every
// input reaches the block reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/BitmapFont.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::string bytes = "BMF\x03";
  bytes.append(reinterpret_cast<const char*>(data), size);
  if (stage::BitmapFont* font = stage::BitmapFont::parse(bytes, 2, "fuzz.fnt")) font->release();
  return 0;
}
