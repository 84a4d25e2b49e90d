#pragma once
// Writes TMX maps and external .tsx tilesets in Tiled's XML format.
#include <string>

#include "tools/assetgen/data/TmxMap.h"

namespace assetgen {

class TmxWriter {
 public:
  // The .tmx text of a map whose assets are drawn at `scale` pixels per point.
  static std::string map(const TmxMap& map, int scale);
  // The .tsx text of a tileset (its image is named relative to the .tsx file).
  static std::string tileset(const TmxTileset& tileset, int tilePixels);
  // The text inside a layer's data element.
  static std::string encodeLayer(const TmxLayer& layer, int widthTiles);
};

}  // namespace assetgen
