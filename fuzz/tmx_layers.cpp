// Fuzz target: layer data in every encoding (CSV, base64 plain, zlib, gzip and
// zstd), whole and as infinite-map chunks. The first input byte picks the
// encoding and whether the data is chunked; the rest is the data's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TmxLayerDecoder.h"
#include "engine/content/TmxParser.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  if (size == 0) return 0;
  static const char* const kFormats[][2] = {{"csv", ""}, {"base64", ""}, {"base64", "zlib"}, {"base64", "gzip"},
                                            {"base64", "zstd"}};
  const char* const* format = kFormats[data[0] % 5];
  bool chunked = data[0] & 0x80;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<uint32_t> gids;
  std::string error;
  stage::TmxLayerDecoder::decode(text, format[0], format[1], 16, &gids, &error);
  std::string attributes = std::string(" encoding='") + format[0] + "'" +
                           (*format[1] ? std::string(" compression='") + format[1] + "'" : std::string());
  std::string body = chunked ? "<chunk x='-4' y='8' width='4' height='4'>" + text + "</chunk>" : text;
  std::string map = "<map width='4' height='4' tilewidth='8' tileheight='8' infinite='" + std::string(chunked ? "1" : "0") +
                    "'><layer name='l' width='4' height='4'><data" + attributes + ">" + body + "</data></layer></map>";
  stage::TmxParser::parse(map, "", "fuzz.tmx");
  return 0;
}
