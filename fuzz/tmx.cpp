// Fuzz target: Tiled maps (CSV, base64, zlib and gzip layers, object groups).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/TmxParser.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  stage::TmxParser::parse(bytes, "", "fuzz.tmx");
  stage::TmxParser::parseTileset(bytes, "", "fuzz.tsx");
  return 0;
}
