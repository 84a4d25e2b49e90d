#pragma once
// What a Tiled map file holds, as plain records in points: every pixel measure
// (tile sizes, offsets, object coordinates and shapes) is already divided by the
// content scale, and object y is measured upwards from the map's bottom edge to
// the object's lower edge. TmxParser fills these; TileMap builds its nodes from
// them. A parsed map is immutable and shared (TmxCache hands out the same one).
//
// Sections: properties, tilesets, layers (common part, tiles, objects, images), map.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace stage {

// ============================================================================
// Properties
// ============================================================================

// Properties by name as text (a class property's text is empty; see TmxProperty).
using TmxProperties = std::map<std::string, std::string>;

// One property with its type: "string", "int", "float", "bool", "color",
// "file", "object" or "class" (whose members are properties themselves).
struct TmxProperty {
  std::string name;
  std::string type = "string";
  // The custom type's name ("propertytype"), for classes and enums.
  std::string propertyType;
  // The value as the file writes it (a file path as written, relative to the file).
  std::string value;
  std::vector<TmxProperty> members;
};
using TmxPropertyList = std::vector<TmxProperty>;

// ============================================================================
// Tilesets
// ============================================================================

// One frame of a tile animation: the tile shown (an id within the tileset) and for how long.
struct TmxFrame {
  int tileId = 0;
  int durationMs = 0;
};

struct TmxObjectGroup;

// What a tileset says about one of its tiles.
struct TmxTile {
  int id = 0;
  // The tile's class ("type" before Tiled 1.9).
  std::string type;
  float probability = 1;
  TmxProperties properties;
  TmxPropertyList typedProperties;
  // Collection-of-images tilesets: the tile's own image, and the part of it used
  // (x, y from the image's top-left corner; the whole image when not given).
  std::string imageSource;
  std::string imagePath;
  Size imageSize;
  Vec2 imageOrigin;
  Size imageRegion;
  // Collision shapes, in the tile's own space (y measured up from its bottom edge).
  std::vector<TmxObjectGroup> collision;
  std::vector<TmxFrame> animation;
};

// One tileset: tiles cut from one image in a grid, or a collection of images.
struct TmxTileset {
  int firstGid = 1;
  std::string name;
  std::string type;
  // The .tsx file it came from, as written in the map (empty when embedded).
  std::string source;
  // The image as written in the file, and resolved against the file's folder.
  std::string imageSource;
  std::string imagePath;
  Size imageSize;
  // The colour drawn as transparent (Tiled's "trans"), when the image has one.
  std::optional<Color> transparentColor;
  Size tileSize;
  float spacing = 0;
  float margin = 0;
  int tileCount = 0;
  int columns = 0;
  Vec2 tileOffset;
  // "unspecified" (bottom left on orthogonal maps), "topleft", "top", ... "bottomright".
  std::string objectAlignment = "unspecified";
  std::string tileRenderSize = "tile";
  std::string fillMode = "stretch";
  TmxProperties properties;
  TmxPropertyList typedProperties;
  // Tiles with data of their own, by rising id.
  std::vector<TmxTile> tiles;

  // True when each tile has an image of its own.
  bool isCollection() const { return imageSource.empty() && !tiles.empty(); }
  // The tile's own data, or null when the tileset says nothing about it.
  const TmxTile* tile(int id) const;
};

// ============================================================================
// Layers
// ============================================================================

// What every kind of layer has. Inside group layers the offsets, parallax
// factors, opacity, visibility and tint are already composed with the groups'.
struct TmxLayerBase {
  int id = 0;
  std::string name;
  std::string type;
  // The names of the enclosing group layers, outermost first, joined by '/'.
  std::string groupPath;
  // Place among every layer of the map (tiles, objects, images) in drawing order.
  int order = 0;
  Vec2 offset;
  Vec2 parallax{1, 1};
  float opacity = 1;
  bool visible = true;
  Color tint;
  TmxProperties properties;
  TmxPropertyList typedProperties;
};

// One tile layer: width x height gids, row by row from the top row, each with
// its flip flags in the top bits. An infinite map's layer covers its chunks'
// bounds, whose top-left tile is (x, y) of the map's grid.
struct TmxLayer : TmxLayerBase {
  static constexpr uint32_t kFlipHorizontal = 0x80000000u;
  static constexpr uint32_t kFlipVertical = 0x40000000u;
  static constexpr uint32_t kFlipDiagonal = 0x20000000u;
  // Also clears Tiled's hexagonal-rotation bit, which orthogonal maps never set.
  static constexpr uint32_t kGidMask = 0x0fffffffu;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // How the file stored the tiles: "csv", "base64" or "xml", and "zlib", "gzip", "zstd" or "".
  std::string encoding;
  std::string compression;
  std::vector<uint32_t> gids;

  // The raw gid (with flags) at tile column x, row y of the layer counted from its top; 0 outside.
  uint32_t gidAt(int column, int row) const;
};

// The text of a text object.
struct TmxText {
  std::string text;
  std::string fontFamily = "sans-serif";
  float pixelSize = 16;
  bool wrap = false;
  Color color = Color::black();
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool kerning = true;
  std::string halign = "left";
  std::string valign = "top";
};

// One object. properties holds the object's own properties and, as strings,
// "name", "type", "x", "y", "width" and "height" (the same values as the
// fields); typedProperties holds only the object's own.
struct TmxObject {
  enum class Shape { Rectangle, Ellipse, Point, Polygon, Polyline, Text, Tile };

  int id = 0;
  std::string name;
  // The object's class ("type" before Tiled 1.9).
  std::string type;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  // Degrees clockwise about the object's position as Tiled places it.
  float rotation = 0;
  bool visible = true;
  Shape shape = Shape::Rectangle;
  // Tile objects: the gid without flip flags, and the flags (TmxLayer::kFlip...).
  uint32_t gid = 0;
  uint32_t flipFlags = 0;
  // Polygon and polyline corners relative to (x, y) as Tiled places it (its top
  // edge for a shape), in points with y upwards.
  std::vector<Vec2> points;
  TmxText text;
  // The template file it was made from, as written (empty when none).
  std::string templateSource;
  TmxProperties properties;
  TmxPropertyList typedProperties;

  // The property under key, or fallback.
  std::string value(const std::string& key, const std::string& fallback = {}) const;
  // The shape's name as Tiled writes it ("rectangle", "ellipse", ..., "tile").
  const char* shapeName() const;
};

struct TmxObjectGroup : TmxLayerBase {
  std::optional<Color> color;
  // "topdown" (by y) or "index" (in file order).
  std::string drawOrder = "topdown";
  std::vector<TmxObject> objects;
};

// One image layer: a picture placed at its offset from the map's top-left
// corner, repeated across the map when asked.
struct TmxImageLayer : TmxLayerBase {
  std::string imageSource;
  std::string imagePath;
  Size imageSize;
  std::optional<Color> transparentColor;
  bool repeatX = false;
  bool repeatY = false;
};

// ============================================================================
// Map
// ============================================================================

struct TmxMap {
  // The file it was read from (empty for a buffer).
  std::string path;
  std::string version;
  std::string tiledVersion;
  std::string type;
  std::string orientation;
  std::string renderOrder;
  int width = 0;
  int height = 0;
  Size tileSize;
  float hexSideLength = 0;
  std::string staggerAxis;
  std::string staggerIndex;
  Vec2 parallaxOrigin;
  std::optional<Color> backgroundColor;
  int nextLayerId = 0;
  int nextObjectId = 0;
  int compressionLevel = -1;
  bool infinite = false;
  std::vector<TmxTileset> tilesets;
  // Each kind of layer in drawing order, back to front; `order` interleaves them.
  std::vector<TmxLayer> layers;
  std::vector<TmxObjectGroup> objectGroups;
  std::vector<TmxImageLayer> imageLayers;
  TmxProperties properties;
  TmxPropertyList typedProperties;
  // What was off but did not stop the load, one line each.
  std::vector<std::string> warnings;

  // Width x height of the map in points.
  Size sizeInPoints() const { return {tileSize.width * width, tileSize.height * height}; }
  // The tileset a gid (flags stripped) belongs to, or null for 0 and unknown gids.
  const TmxTileset* tilesetForGid(uint32_t gid) const;
  const TmxLayer* layerNamed(const std::string& name) const;
  const TmxObjectGroup* objectGroupNamed(const std::string& name) const;
};

}  // namespace stage
