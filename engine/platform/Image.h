#pragma once
// An RGBA picture in memory: 8 bits per channel, not premultiplied, rows from the
// top down with no padding (pitch = width * 4). Renderer::readPixels() and
// Texture::readPixels() hand one out; save() writes it as PNG or JPEG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace stage {

class Image {
 public:
  Image() = default;
  // A width x height picture of transparent black; empty when either is not positive.
  Image(int width, int height);
  // A copy of width x height RGBA pixels whose rows lie pitch bytes apart (pitch >= width * 4).
  static Image copyOf(const uint8_t* rgba, int width, int height, int pitch);

  int width() const { return width_; }
  int height() const { return height_; }
  bool isEmpty() const { return pixels_.empty(); }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  // The pixel at column x, row y (row 0 at the top); transparent black outside.
  Color at(int x, int y) const;
  void set(int x, int y, Color color);
  // Writes a PNG or a JPEG, chosen by the extension (.png, .jpg, .jpeg in any case).
  // Returns false with one log line for another extension, an empty image or a
  // failed write.
  bool save(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace stage
