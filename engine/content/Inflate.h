#pragma once
// Decompression of zlib and gzip streams (zlib tells the two apart by their
// header), for compressed TMX layers and embedded particle textures.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class Inflate {
 public:
  // The inflated bytes, or nothing when the stream is damaged, truncated or would
  // grow beyond maxBytes (which keeps hostile input from exhausting memory).
  static std::optional<std::string> decompress(std::string_view compressed, size_t maxBytes);
};

}  // namespace stage
