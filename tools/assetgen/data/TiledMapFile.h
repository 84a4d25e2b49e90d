#pragma once
// Turns painted layers into a TMX file: each layer picture is cut into tiles,
// the distinct tiles become one tileset image beside the map, and the map names
// them (embedded, or through an external .tsx file).
#include <string>
#include <vector>

#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/data/TileAtlas.h"
#include "tools/assetgen/data/TmxMap.h"

namespace assetgen {

struct PaintedLayer {
  std::string name;
  Canvas picture;
  TileEncoding encoding = TileEncoding::Csv;
};

struct TiledMapDef {
  // The map's path from the asset root, ending in ".tmx".
  std::string path;
  int widthTiles = 0;
  int heightTiles = 0;
  int tilePixels = 64;
  // Layers bottom first; every picture is widthTiles x heightTiles tiles.
  std::vector<PaintedLayer> layers;
  std::vector<TmxObjectGroup> groups;
  bool externalTileset = false;
};

class TiledMapFile {
 public:
  // The widest tileset image written.
  static constexpr int kMaxImageWidth = 2048;

  // Writes the map, its tileset image and (when asked) its .tsx; false after logging.
  static bool write(const AssetContext& context, const TiledMapDef& def);
  // The map model of a definition; the layers' tiles are added to `atlas`.
  static TmxMap build(const TiledMapDef& def, TileAtlas& atlas);
};

}  // namespace assetgen
