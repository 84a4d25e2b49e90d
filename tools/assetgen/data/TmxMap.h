#pragma once
// What a TMX file holds, as the generator builds it: an orthogonal map of square
// tiles with its tilesets, tile layers and object groups. Sizes of tiles and
// images are in pixels; objects are in points with y measured upwards from the
// map's bottom to the object's lower edge, the way the game reads them back.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// How a layer's tile numbers are stored.
enum class TileEncoding { Csv, Base64Zlib, Base64Gzip };

struct TmxTileset {
  std::string name;
  uint32_t firstGid = 1;
  // The image, relative to the file that names it (the map, or the .tsx file).
  std::string image;
  int imageWidth = 0;
  int imageHeight = 0;
  int tileCount = 0;
  int columns = 0;
  int margin = 0;
  int spacing = 0;
  // When set, the tileset lives in this .tsx file (relative to the map).
  std::string externalFile;
};

struct TmxLayer {
  std::string name;
  // Row by row from the top; 0 is an empty cell.
  std::vector<uint32_t> gids;
  TileEncoding encoding = TileEncoding::Csv;
};

struct TmxObject {
  double x = 0, y = 0, width = 0, height = 0;
};

struct TmxObjectGroup {
  std::string name;
  std::vector<TmxObject> objects;
};

struct TmxMap {
  int widthTiles = 0;
  int heightTiles = 0;
  int tilePixels = 64;
  std::vector<TmxTileset> tilesets;
  std::vector<TmxLayer> layers;
  std::vector<TmxObjectGroup> groups;
};

}  // namespace assetgen
