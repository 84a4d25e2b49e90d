#pragma once
// Writes 8-bit RGBA pictures as banded PNG files (see stage::BandedPng): the rows
// go in bands of about a megabyte of pixels, each band one IDAT chunk ended by a
// zlib full flush, its first row filtered without the row above, so that the
// game decodes the bands of one big sheet on several threads while any other
// reader sees a plain PNG. Each row takes, of None, Sub, Up and Average, the
// filter whose output has the least sum of magnitudes (the usual choice of PNG
// writers); Paeth, the slowest to undo, is never used. The same pixels always
// give the same bytes.
#include <cstdint>
#include <string>

namespace assetgen {

class PngWriter {
 public:
  // The PNG of width x height straight (not premultiplied) RGBA pixels whose rows
  // lie pitch bytes apart; empty for a bad size or when zlib fails.
  static std::string encode(const uint8_t* rgba, int width, int height, int pitch);
  // Rows in each band of a picture width pixels wide.
  static int rowsPerBand(int width);
};

}  // namespace assetgen
