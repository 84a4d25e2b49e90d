#pragma once
// Decompression of zstd frames (libzstd), for TMX layers Tiled saves with
// zstd compression.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class Zstd {
 public:
  // The decompressed bytes, or nothing when the frames are damaged, truncated or
  // would grow beyond maxBytes (which keeps hostile input from exhausting memory).
  static std::optional<std::string> decompress(std::string_view compressed, size_t maxBytes);
};

}  // namespace stage
