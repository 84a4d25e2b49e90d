/*
 * Cuts pictures into tiles, using each tile's raw bytes as the key that finds an equal one stored
 * earlier. Indexes follow first appearance and never change, so several pictures can share one
 * atlas and the image can place a tile from its index alone. Cut every picture before asking for
 * the column count or the image, since both depend on the tiles gathered so far.
 */
#include "tools/assetgen/data/TileAtlas.h"

#include <algorithm>
#include <cstring>

namespace assetgen {

namespace {

// Tests only alpha, the top byte of an ARGB32 pixel in native byte order.
bool transparent(const std::string& pixels) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    uint32_t pixel;
    std::memcpy(&pixel, pixels.data() + i, 4);
    if (pixel >> 24) return false;
  }
  return true;
}

}  // namespace

TileAtlas::TileAtlas(int tilePixels) : tilePixels_(tilePixels) {}

int TileAtlas::indexOf(std::string pixels) {
  auto found = indexByPixels_.find(pixels);
  if (found != indexByPixels_.end()) return found->second;
  int index = static_cast<int>(tiles_.size());
  // This copies the bytes as the key; the next line moves the original away, so the order matters.
  indexByPixels_.emplace(pixels, index);
  tiles_.push_back(std::move(pixels));
  return index;
}

std::vector<uint32_t> TileAtlas::cut(cairo_surface_t* picture, uint32_t firstGid) {
  // Cairo may hold drawing back, so the pixels are read only after a flush.
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  int stride = cairo_image_surface_get_stride(picture);
  int columns = cairo_image_surface_get_width(picture) / tilePixels_;
  int rows = cairo_image_surface_get_height(picture) / tilePixels_;
  std::vector<uint32_t> gids;
  gids.reserve(static_cast<size_t>(columns) * rows);
  std::string pixels(static_cast<size_t>(tilePixels_) * tilePixels_ * 4, '\0');
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      for (int y = 0; y < tilePixels_; ++y) {
        const unsigned char* line = data + (row * tilePixels_ + y) * stride + column * tilePixels_ * 4;
        std::memcpy(pixels.data() + static_cast<size_t>(y) * tilePixels_ * 4, line, tilePixels_ * 4);
      }
      gids.push_back(transparent(pixels) ? 0 : firstGid + indexOf(pixels));
    }
  }
  return gids;
}

int TileAtlas::columnsFor(int maxWidth) const {
  // With 64-pixel tiles a step is 68, so 2048 pixels fit 30 columns. The lower bound of 1 keeps an
  // empty atlas from giving zero columns, by which image() would divide.
  int fit = maxWidth / (tilePixels_ + 2 * kBleed);
  return std::max(1, std::min(fit, tileCount()));
}

cairo_surface_t* TileAtlas::image(int columns) const {
  int step = tilePixels_ + 2 * kBleed;
  int rows = std::max(1, (tileCount() + columns - 1) / columns);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * step, rows * step);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int index = 0; index < tileCount(); ++index) {
    int left = (index % columns) * step;
    int top = (index / columns) * step;
    // Coordinates outside the tile clamp to its nearest edge: for 64 pixels, -2 and -1 read row 0,
    // while 64 and 65 read row 63.
    for (int y = -kBleed; y < tilePixels_ + kBleed; ++y) {
      int sourceY = std::clamp(y, 0, tilePixels_ - 1);
      const char* source = tiles_[index].data() + static_cast<size_t>(sourceY) * tilePixels_ * 4;
      unsigned char* line = data + (top + kBleed + y) * stride + left * 4;
      for (int x = -kBleed; x < tilePixels_ + kBleed; ++x) {
        std::memcpy(line + (x + kBleed) * 4, source + std::clamp(x, 0, tilePixels_ - 1) * 4, 4);
      }
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace assetgen
