/*
 * Inflates a whole stream through a fixed buffer into a string, giving a result only when zlib
 * reports the stream's end.
 */
#include "engine/content/Inflate.h"

#include <zlib.h>

namespace stage {
namespace {

// 15 window bits, +32: detect a zlib or gzip header automatically.
constexpr int kAutoDetectWindow = 15 + 32;

}  // namespace

std::optional<std::string> Inflate::decompress(std::string_view compressed, size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kAutoDetectWindow) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Checked after each append, so out can pass the limit by at most one buffer; exactly maxBytes
    // is still accepted.
    if (out.size() > maxBytes) status = Z_MEM_ERROR;
    // Input used up with room left in the buffer means a truncated stream. A full buffer may hide
    // pending output, so the loop goes on.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace stage
