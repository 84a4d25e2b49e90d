#pragma once
// A PNG whose image data is cut into bands of rows that decode apart, so that
// several threads can share one big picture. Each band is one IDAT chunk; a zlib
// full flush ends it (no back-reference reaches across) and its first row is
// filtered without the row above (filter None or Sub). The private chunk "qrBD"
// before the data (4 bytes: rows per band, big-endian) marks such a file; other
// decoders skip it and read the one zlib stream as usual. Only 8-bit RGBA
// without interlacing and without the Paeth filter (slow to undo; the writer
// never uses it) takes this way: any other file, and any damage found on the
// way (bad CRC, bad stream, checksum mismatch), is for ImageDecoder, which
// also gives the log line. The bytes must outlive the object; decodeBand() may
// run on several threads at once for different bands.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace stage {

class BandedPng {
 public:
  // Receives one decoded row: its index from the top and its width * 4 RGBA bytes.
  using RowSink = std::function<void(int row, const uint8_t* rgba)>;

  // The chunk type that marks a banded file and holds its rows per band.
  static constexpr std::string_view kBandChunk = "qrBD";

  // The layout of bytes, or nothing when they are no banded PNG (or look damaged).
  static std::optional<BandedPng> parse(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  int bands() const { return static_cast<int>(bands_.size()); }
  // Inflates and unfilters one band, handing its rows to sink in order; false when
  // its data is damaged (the rows handed out so far are then meaningless). scratch
  // holds the inflated band: one per thread, kept from band to band, spares the
  // allocation (and the page faults) of a fresh one each time.
  bool decodeBand(int band, std::vector<uint8_t>& scratch, const RowSink& sink);
  // Whether the checksum of all the data inflated by decodeBand() matches the
  // stream's own; asked once every band has succeeded.
  bool checksumMatches() const;

 private:
  struct Band {
    std::string_view data;  // the chunk's data: deflate blocks, less the zlib header and trailer
    std::string_view typeAndData;  // what the chunk's CRC covers
    uint32_t crc = 0;
    uint32_t adler = 0;  // of the inflated bytes, once decoded
  };

  // Reads the chunks after the signature; false when they are not as described above.
  bool readChunks(std::string_view bytes);
  bool readHeader(std::string_view data);
  // Takes the zlib header off the first band and the checksum off the last.
  bool splitStream();
  int rowsOf(int band) const;

  int width_ = 0;
  int height_ = 0;
  int rowsPerBand_ = 0;
  uint32_t streamAdler_ = 0;
  std::vector<Band> bands_;
};

}  // namespace stage
