#include "tools/assetgen/art/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/content/BandedPng.h"

namespace assetgen {
namespace {

// Raw bytes per band: enough bands in a big sheet to keep every core busy, few
// enough that a flush (and a fresh start of the compressor's history) is rare.
constexpr size_t kBandBytes = 1 << 20;
constexpr int kBytesPerPixel = 4;
// None, Sub, Up and Average, by their numbers in the file. Paeth (4) is left out:
// it makes these pictures no smaller and is by far the slowest filter to undo.
constexpr int kFilters = 4;

void appendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xff);
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
  appendBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typeAndData = std::string(type) + std::string(data);
  out += typeAndData;
  appendBigEndian(out, static_cast<uint32_t>(
                           crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size())));
}

// What filter predicts for byte i of row from the bytes before it; above is null
// for the first row of a band (it then reads as zeros).
int predicted(int filter, const uint8_t* row, const uint8_t* above, size_t i) {
  int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
  int up = above ? above[i] : 0;
  switch (filter) {
    case 1:
      return left;
    case 2:
      return up;
    case 3:
      return (left + up) >> 1;
    default:
      return 0;
  }
}

// Writes the row filtered with filter into out, the filter's byte first.
void filterRow(int filter, const uint8_t* row, const uint8_t* above, size_t bytes, uint8_t* out) {
  out[0] = static_cast<uint8_t>(filter);
  for (size_t i = 0; i < bytes; ++i) out[i + 1] = static_cast<uint8_t>(row[i] - predicted(filter, row, above, i));
}

long magnitude(const uint8_t* filtered, size_t bytes) {
  long sum = 0;
  for (size_t i = 1; i <= bytes; ++i) sum += std::abs(static_cast<int8_t>(filtered[i]));
  return sum;
}

// Appends the row with the filter of least magnitude; a band's first row may only
// use None or Sub, which do not look at the row above.
void appendFilteredRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::vector<uint8_t>& out) {
  std::vector<uint8_t> best(bytes + 1), candidate(bytes + 1);
  long bestMagnitude = -1;
  for (int filter = 0; filter < (above ? kFilters : 2); ++filter) {
    filterRow(filter, row, above, bytes, candidate.data());
    long size = magnitude(candidate.data(), bytes);
    if (bestMagnitude < 0 || size < bestMagnitude) {
      bestMagnitude = size;
      best.swap(candidate);
    }
  }
  out.insert(out.end(), best.begin(), best.end());
}

// Compresses one band's filtered rows; flush is Z_FULL_FLUSH, or Z_FINISH for the last.
bool compressBand(z_stream& stream, std::vector<uint8_t>& filtered, int flush, std::string& out) {
  stream.next_in = filtered.data();
  stream.avail_in = static_cast<uInt>(filtered.size());
  int status = Z_OK;
  do {
    char buffer[1 << 16];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = deflate(&stream, flush);
    if (status == Z_STREAM_ERROR) return false;
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0);
  return stream.avail_in == 0 && (flush != Z_FINISH || status == Z_STREAM_END);
}

std::string headerChunkData(int width, int height) {
  std::string data;
  appendBigEndian(data, static_cast<uint32_t>(width));
  appendBigEndian(data, static_cast<uint32_t>(height));
  data += std::string_view("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  return data;
}

}  // namespace

int PngWriter::rowsPerBand(int width) {
  return static_cast<int>(std::max<size_t>(1, kBandBytes / (static_cast<size_t>(width) * kBytesPerPixel)));
}

std::string PngWriter::encode(const uint8_t* rgba, int width, int height, int pitch) {
  if (width <= 0 || height <= 0 || pitch < width * kBytesPerPixel) return {};
  std::string png = "\x89PNG\r\n\x1a\n";
  appendChunk(png, "IHDR", headerChunkData(width, height));
  std::string bandRows;
  appendBigEndian(bandRows, static_cast<uint32_t>(rowsPerBand(width)));
  appendChunk(png, stage::BandedPng::kBandChunk, bandRows);
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) return {};
  size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
  bool ok = true;
  for (int top = 0; ok && top < height; top += rowsPerBand(width)) {
    int bottom = std::min(height, top + rowsPerBand(width));
    std::vector<uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * static_cast<size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
      const uint8_t* row = rgba + static_cast<size_t>(y) * pitch;
      appendFilteredRow(row, y == top ? nullptr : row - pitch, rowBytes, filtered);
    }
    std::string compressed;
    ok = compressBand(stream, filtered, bottom == height ? Z_FINISH : Z_FULL_FLUSH, compressed);
    appendChunk(png, "IDAT", compressed);
  }
  deflateEnd(&stream);
  if (!ok) return {};
  appendChunk(png, "IEND", {});
  return png;
}

}  // namespace assetgen
