/*
 * Splits a PNG into bands of rows that inflate and unfilter apart, then checks the whole from the
 * parts. Parsing walks the chunks, checks the layout and strips the zlib wrapper without inflating
 * anything. Each band is decoded on request, checks its own CRC and leaves its Adler-32 in its own
 * entry, so bands decoded at once write to different places. When all have succeeded, those sums
 * are combined and compared with the stream's trailer.
 */
#include "engine/content/BandedPng.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "engine/content/ImageDecoder.h"

namespace stage {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr int kBytesPerPixel = 4;
constexpr int kRgbaColourType = 6;

// The values are PNG's filter type bytes 0 to 3; type 4, Paeth, is absent and so falls to the
// default case in unfilterRow().
enum Filter : uint8_t { kNone, kSub, kUp, kAverage };

uint32_t bigEndian(std::string_view bytes) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint32_t crcOf(std::string_view bytes) { return libdeflate_crc32(0, bytes.data(), bytes.size()); }

// Undoes one row's filter in place; above is the row before, unfiltered (null for
// a band's first row, which then must not refer to it). False for Paeth and
// unknown filters.
bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
  if (!above && filter > kSub) return false;
  switch (filter) {
    case kNone:
      return true;
    case kSub:
      // The first pixel has no left neighbour and stays as it is. Going left to right matters,
      // because the byte four back must already be restored.
      for (size_t i = kBytesPerPixel; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - kBytesPerPixel]);
      return true;
    case kUp:
      for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
      return true;
    case kAverage:
      for (size_t i = 0; i < bytes; ++i) {
        int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        // The sum is taken as an int so that it does not wrap: left 200 and above 100 average to
        // 150.
        row[i] = static_cast<uint8_t>(row[i] + ((left + above[i]) >> 1));
      }
      return true;
    default:
      return false;
  }
}

// A final block holding nothing (fixed codes, end of block): put after a band's
// last flush, it makes the band a whole deflate stream of its own.
constexpr std::string_view kFinalEmptyBlock{"\x03\x00", 2};

// Inflates a band's deflate blocks into out, which holds exactly the expected
// bytes; true when the band gives them all, reading all of its data, and ends
// the stream only where it is the last band.
bool inflateBand(std::string_view data, std::vector<uint8_t>& out, bool last) {
  // Copied because the closing bytes must follow the data directly in memory.
  std::string whole(data);
  if (!last) whole += kFinalEmptyBlock;
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  if (!decompressor) return false;
  size_t read = 0, written = 0;
  libdeflate_result result = libdeflate_deflate_decompress_ex(decompressor, whole.data(), whole.size(), out.data(),
                                                              out.size(), &read, &written);
  libdeflate_free_decompressor(decompressor);
  return result == LIBDEFLATE_SUCCESS && read == whole.size() && written == out.size();
}

}  // namespace

std::optional<BandedPng> BandedPng::parse(std::string_view bytes) {
  BandedPng png;
  if (!bytes.starts_with(kSignature) || !png.readChunks(bytes.substr(kSignature.size()))) return std::nullopt;
  if (png.width_ == 0 || png.rowsPerBand_ <= 0 || png.bands_.empty()) return std::nullopt;
  // The band count must be the height divided by the rows per band, rounded up: 100 rows in bands
  // of 32 need (100 + 31) / 32 = 4 bands, the last with 4 rows.
  if (png.bands() != (png.height_ + png.rowsPerBand_ - 1) / png.rowsPerBand_ || !png.splitStream()) return std::nullopt;
  return png;
}

bool BandedPng::readChunks(std::string_view bytes) {
  bool dataEnded = false;
  for (size_t pos = 0; pos + 12 <= bytes.size();) {
    size_t length = bigEndian(bytes.substr(pos));
    // At least 12 bytes remain here (length, type and CRC), so the subtraction cannot wrap.
    if (length > bytes.size() - pos - 12) return false;
    std::string_view typeAndData = bytes.substr(pos + 4, 4 + length);
    std::string_view type = typeAndData.substr(0, 4), data = typeAndData.substr(4);
    uint32_t crc = bigEndian(bytes.substr(pos + 8 + length));
    pos += 12 + length;
    if (type == "IDAT") {
      if (dataEnded || width_ == 0) return false;
      // The CRC is only stored here; decodeBand() checks it, which spreads that work over the
      // decoding threads.
      bands_.push_back({data, typeAndData, crc, 0});
      continue;
    }
    // The first other chunk after image data closes the run, and an IDAT coming later is refused.
    dataEnded = !bands_.empty();
    if (crcOf(typeAndData) != crc) return false;
    if (type == "IEND") return true;
    if (type == "IHDR" && !readHeader(data)) return false;
    if (type == kBandChunk) {
      if (data.size() != 4 || !bands_.empty()) return false;
      rowsPerBand_ = static_cast<int>(std::min<uint32_t>(bigEndian(data), ImageDecoder::kMaxSide));
    }
    // Other critical chunks (a palette aside) may change how the data reads.
    bool critical = type[0] >= 'A' && type[0] <= 'Z';
    if (critical && type != "IHDR" && type != "PLTE") return false;
  }
  // Running out of chunks before IEND counts as damage.
  return false;
}

bool BandedPng::readHeader(std::string_view data) {
  // A width already set means a second header, which is refused.
  if (data.size() != 13 || width_ != 0) return false;
  uint32_t width = bigEndian(data), height = bigEndian(data.substr(4));
  bool usual = data[8] == 8 && data[9] == kRgbaColourType && data[10] == 0 && data[11] == 0 && data[12] == 0;
  if (!usual || width == 0 || height == 0 || width > ImageDecoder::kMaxSide || height > ImageDecoder::kMaxSide)
    return false;
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  return true;
}

bool BandedPng::splitStream() {
  std::string_view& first = bands_.front().data;
  if (first.size() < 2) return false;
  unsigned method = static_cast<uint8_t>(first[0]), flags = static_cast<uint8_t>(first[1]);
  // The low four bits name deflate, the high four its window size, and both bytes read as one
  // number must divide by 31: 0x789C is 30876, or 31 * 996.
  bool deflate = (method & 0x0f) == 8 && (method >> 4) <= 7 && (method << 8 | flags) % 31 == 0;
  if (!deflate || (flags & 0x20)) return false;  // 0x20: a preset dictionary, which PNG forbids
  first.remove_prefix(2);
  std::string_view& last = bands_.back().data;
  // With a single band this is the view already shortened above, so the check counts what is left
  // of it.
  if (last.size() < 4) return false;
  streamAdler_ = bigEndian(last.substr(last.size() - 4));
  last.remove_suffix(4);
  return true;
}

int BandedPng::rowsOf(int band) const { return std::min(rowsPerBand_, height_ - band * rowsPerBand_); }

bool BandedPng::decodeBand(int band, std::vector<uint8_t>& raw, const RowSink& sink) {
  Band& part = bands_[static_cast<size_t>(band)];
  if (crcOf(part.typeAndData) != part.crc) return false;
  size_t rowBytes = 1 + static_cast<size_t>(width_) * kBytesPerPixel;
  size_t expected = rowBytes * static_cast<size_t>(rowsOf(band));
  raw.resize(expected);
  if (!inflateBand(part.data, raw, band + 1 == bands())) return false;
  // The zlib checksum covers the filtered bytes, so it must be taken before the loop below
  // unfilters them in place.
  part.adler = libdeflate_adler32(1, raw.data(), expected);
  const uint8_t* above = nullptr;
  for (int row = 0; row < rowsOf(band); ++row) {
    uint8_t* line = raw.data() + static_cast<size_t>(row) * rowBytes;
    if (!unfilterRow(line[0], line + 1, above, rowBytes - 1)) return false;
    sink(band * rowsPerBand_ + row, line + 1);
    above = line + 1;
  }
  return true;
}

bool BandedPng::checksumMatches() const {
  size_t rowBytes = 1 + static_cast<size_t>(width_) * kBytesPerPixel;
  uLong adler = bands_.front().adler;
  // Joins the sums in band order; each step needs the inflated length of the band being appended.
  for (int band = 1; band < bands(); ++band)
    adler = adler32_combine(adler, bands_[static_cast<size_t>(band)].adler,
                            static_cast<z_off_t>(rowBytes * static_cast<size_t>(rowsOf(band))));
  return adler == streamAdler_;
}

}  // namespace stage
