// Fuzz target: XML BMFont files. Inputs that do not start as XML are wrapped in
// a <font> element, so every input reaches the XML reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/BitmapFont.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.empty() || bytes[0] != '<') bytes = "<font>" + bytes + "</font>";
  if (stage::BitmapFont* font = stage::BitmapFont::parse(bytes, 2, "fuzz.fnt")) font->release();
  return 0;
}
