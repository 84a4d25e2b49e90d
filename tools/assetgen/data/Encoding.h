#pragma once
// Byte encodings the generated files use: zlib and gzip streams (no time stamp,
// so the bytes never change) and base64 text.
#include <string>
#include <string_view>

namespace assetgen {

class Encoding {
 public:
  // The bytes deflated at the best compression, wrapped as zlib or as gzip.
  static std::string deflate(std::string_view bytes, bool gzip);
  // Standard base64 with padding, on one line.
  static std::string base64(std::string_view bytes);
};

}  // namespace assetgen
