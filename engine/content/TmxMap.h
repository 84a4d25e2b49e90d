#pragma once
// What a Tiled map file holds, as plain records in points: every pixel measure
// (tile sizes, offsets, object coordinates) is already divided by the content
// scale, and object y is measured upwards from the map's bottom edge to the
// object's lower edge. TmxParser fills these; TileMap builds its nodes from them.
// A parsed map is immutable and shared (TmxCache hands out the same one).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace stage {

using TmxProperties = std::map<std::string, std::string>;

// One tileset: tiles cut from one image in a grid.
struct TmxTileset {
  int firstGid = 1;
  std::string name;
  // The .tsx file it came from, as written in the map (empty when embedded).
  std::string source;
  // The image as written in the file, and resolved against the file's folder.
  std::string imageSource;
  std::string imagePath;
  Size imageSize;
  Size tileSize;
  float spacing = 0;
  float margin = 0;
  int tileCount = 0;
  int columns = 0;
  Vec2 tileOffset;
  TmxProperties properties;
};

// One tile layer: width x height gids, row by row from the top row, each with
// its flip flags in the top bits.
struct TmxLayer {
  static constexpr uint32_t kFlipHorizontal = 0x80000000u;
  static constexpr uint32_t kFlipVertical = 0x40000000u;
  static constexpr uint32_t kFlipDiagonal = 0x20000000u;
  // Also clears Tiled's hexagonal-rotation bit, which orthogonal maps never set.
  static constexpr uint32_t kGidMask = 0x0fffffffu;

  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> gids;
  float opacity = 1;
  bool visible = true;
  Vec2 offset;
  TmxProperties properties;

  // The raw gid (with flags) at tile column x, row y counted from the top; 0 outside.
  uint32_t gidAt(int x, int y) const;
};

// One object. properties holds the object's own properties and, as strings,
// "name", "type", "x", "y", "width" and "height" (the same values as the fields).
struct TmxObject {
  std::string name;
  std::string type;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  uint32_t gid = 0;
  TmxProperties properties;

  // The property under key, or fallback.
  std::string value(const std::string& key, const std::string& fallback = {}) const;
};

struct TmxObjectGroup {
  std::string name;
  Vec2 offset;
  std::vector<TmxObject> objects;
  TmxProperties properties;
};

struct TmxMap {
  // The file it was read from (empty for a buffer).
  std::string path;
  std::string orientation;
  std::string renderOrder;
  int width = 0;
  int height = 0;
  Size tileSize;
  std::vector<TmxTileset> tilesets;
  // Tile layers in drawing order, back to front.
  std::vector<TmxLayer> layers;
  std::vector<TmxObjectGroup> objectGroups;
  TmxProperties properties;

  // Width x height of the map in points.
  Size sizeInPoints() const { return {tileSize.width * width, tileSize.height * height}; }
  // The tileset a gid (flags stripped) belongs to, or null for 0 and unknown gids.
  const TmxTileset* tilesetForGid(uint32_t gid) const;
  const TmxLayer* layerNamed(const std::string& name) const;
  const TmxObjectGroup* objectGroupNamed(const std::string& name) const;
};

}  // namespace stage
