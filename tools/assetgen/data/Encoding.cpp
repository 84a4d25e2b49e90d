/*
 * Compresses bytes with zlib and turns bytes into base64 text, each in one call on data held fully
 * in memory.
 */
#include "tools/assetgen/data/Encoding.h"

#include <zlib.h>

#include <cstdint>

namespace assetgen {

std::string Encoding::deflate(std::string_view bytes, bool gzip) {
  z_stream stream{};
  // Window bits of 15 select a zlib wrapper; adding 16, for 31, selects gzip.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 9, Z_DEFAULT_STRATEGY);
  // Sized for the worst case, so a single finishing call can write the whole stream; the string is
  // then cut to the bytes produced.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  ::deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string Encoding::base64(std::string_view bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The unsigned cast keeps bytes from 128 up from spreading sign bits over the block. A lone
    // byte "M" (0x4D) gives the indices 19 and 16, hence "TQ==".
    uint32_t block = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) block |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) block |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[(block >> 18) & 63];
    out += kAlphabet[(block >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(block >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[block & 63] : '=';
  }
  return out;
}

}  // namespace assetgen
