#pragma once
// Reads Tiled tilesets, embedded in a map or in their own .tsx file: the grid
// (tile size, spacing, margin, columns, count), tile offset, object alignment,
// the image with its transparent colour (its size read from the image when the
// file leaves it out), collections of images, and per tile its class,
// probability, properties, collision shapes and animation.
#include <string>

#include "engine/content/TmxMap.h"
#include "engine/content/TmxReadState.h"

namespace stage {

class TmxTilesetReader {
 public:
  using Element = XmlDocument::Element;

  explicit TmxTilesetReader(TmxReadState& state) : state_(state) {}

  // A map's <tileset>: embedded, or a source naming a .tsx file.
  TmxTileset readInMap(const Element& element);
  // The .tsx file at source (relative to the state's folder), starting at firstGid.
  TmxTileset readExternal(const std::string& source, int firstGid);
  // The attributes and children of a <tileset> element (firstGid stays 1).
  TmxTileset read(const Element& element);

 private:
  void readImage(const Element& image, std::string& source, std::string& path, Size& size);
  TmxTile readTile(const Element& element, const TmxTileset& tileset);
  void readAnimation(const Element& animation, TmxTile& tile);
  int firstGid(const Element& element);
  int gridColumns(const TmxTileset& t) const;
  int gridRows(const TmxTileset& t) const;

  TmxReadState& state_;
};

}  // namespace stage
