#pragma once
// Cuts painted pictures into square tiles and keeps each distinct tile once, so
// a map's tileset holds only the tiles its layers need. Fully transparent tiles
// become the empty cell 0. The tileset image repeats each tile's edge pixels
// into a border around it, so smooth filtering never bleeds a neighbour in.
// Not thread-safe; one atlas per map.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace assetgen {

class TileAtlas {
 public:
  // Pixels of edge copied around each tile: the tileset's margin; twice it is the spacing.
  static constexpr int kBleed = 2;

  explicit TileAtlas(int tilePixels);

  // Tile numbers of an ARGB32 picture whose sides are whole tiles, row by row
  // from the top: 0 for empty tiles, else the tile's index + firstGid.
  std::vector<uint32_t> cut(cairo_surface_t* picture, uint32_t firstGid = 1);
  int tileCount() const { return static_cast<int>(tiles_.size()); }
  // The tileset image, `columns` tiles wide; the caller destroys it.
  cairo_surface_t* image(int columns) const;
  // Columns of the tileset image: as many as fit in `maxWidth` pixels, at most the tile count.
  int columnsFor(int maxWidth) const;

 private:
  int indexOf(std::string pixels);

  int tilePixels_;
  std::vector<std::string> tiles_;
  std::unordered_map<std::string, int> indexByPixels_;
};

}  // namespace assetgen
