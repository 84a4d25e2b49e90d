/*
 * Turns a layer's tile text into 32-bit gids, with their flip bits still in place. decode()
 * chooses by encoding: CSV is parsed directly, while base64 becomes bytes, is decompressed if need
 * be and is then read four bytes at a time. A failure returns false with one message in error.
 * gids may already be cleared or partly filled by then, so use it only after true.
 */
#include "engine/content/TmxLayerDecoder.h"

#include <optional>

#include "engine/content/Base64.h"
#include "engine/content/Inflate.h"
#include "engine/content/Zstd.h"

namespace stage {
namespace {

// Runs of separators count as one, so line breaks after commas and at the end of the text do no
// harm.
bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

bool TmxLayerDecoder::decode(std::string_view text, const std::string& encoding, const std::string& compression,
                             size_t count, std::vector<uint32_t>* gids, std::string* error) {
  if (encoding == "csv") return decodeCsv(text, count, gids, error);
  if (encoding == "base64") return decodeBase64(text, compression, count, gids, error);
  *error = "unknown layer encoding '" + encoding + "'";
  return false;
}

bool TmxLayerDecoder::decodeCsv(std::string_view text, size_t count, std::vector<uint32_t>* gids, std::string* error) {
  gids->clear();
  gids->reserve(count);
  size_t i = 0;
  while (i < text.size()) {
    if (isSeparator(text[i])) {
      ++i;
      continue;
    }
    // 64 bits leave room for one digit past the 32-bit limit, where the loop stops. 4294967296 is
    // thus seen as too large and does not wrap to 0.
    uint64_t value = 0;
    size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= 0xffffffffu) value = value * 10 + (text[i++] - '0');
    // Catches text with no digit, such as "-1", a value over 32 bits, and digits run together with
    // something else, such as "12a".
    if (i == start || value > 0xffffffffu || (i < text.size() && !isSeparator(text[i]))) {
      *error = "bad CSV value near '" + std::string(text.substr(start, 12)) + "'";
      return false;
    }
    if (gids->size() == count) break;
    gids->push_back(static_cast<uint32_t>(value));
  }
  if (gids->size() != count || i < text.size()) {
    *error = "CSV layer holds " + std::string(gids->size() == count ? "more" : "fewer") + " tiles than its size";
    return false;
  }
  return true;
}

bool TmxLayerDecoder::decodeBase64(std::string_view text, const std::string& compression, size_t count,
                                   std::vector<uint32_t>* gids, std::string* error) {
  std::optional<std::string> bytes = Base64::decode(text);
  if (!bytes) {
    *error = "bad base64 in layer data";
    return false;
  }
  if (compression == "zlib" || compression == "gzip" || compression == "zstd") {
    // Both decompressors are told the expected size, four bytes per tile: 400 for a layer of 10 by
    // 10.
    bytes = compression == "zstd" ? Zstd::decompress(*bytes, count * 4) : Inflate::decompress(*bytes, count * 4);
    if (!bytes) {
      *error = "damaged " + compression + " layer data";
      return false;
    }
  } else if (!compression.empty()) {
    *error = "unsupported layer compression '" + compression + "'";
    return false;
  }
  // The loop below reads count * 4 bytes unchecked, so this test must come first. For uncompressed
  // data it is the only size check.
  if (bytes->size() != count * 4) {
    *error = "layer data holds " + std::to_string(bytes->size() / 4) + " tiles, not " + std::to_string(count);
    return false;
  }
  gids->resize(count);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
  // Builds each value low byte first, whatever the machine's byte order: 05 00 00 80 gives
  // 0x80000005. The cast keeps a high top byte from being shifted into the sign bit of an int.
  for (size_t k = 0; k < count; ++k, data += 4)
    (*gids)[k] = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
  return true;
}

}  // namespace stage
