#include "engine/content/Zstd.h"

#include <zstd.h>

namespace stage {

std::optional<std::string> Zstd::decompress(std::string_view compressed, size_t maxBytes) {
  // One byte more than allowed tells "exactly maxBytes" from "more than that".
  std::string out(maxBytes + 1, '\0');
  size_t written = ZSTD_decompress(out.data(), out.size(), compressed.data(), compressed.size());
  if (ZSTD_isError(written) || written > maxBytes) return std::nullopt;
  out.resize(written);
  return out;
}

}  // namespace stage
