#pragma once
// A node that shows an orthogonal Tiled map: one TileMapLayer child per tile
// layer and one node of sprites per image layer (z-order = the layer's place
// among every layer of the file), content size = the map's size
// in points, and the map's object groups and properties as the parser read them
// (TmxObjectGroup: objects with x, y, width, height, name, type and their
// properties as strings, y measured up from the map's bottom edge). Maps come
// from TmxCache, so making the same file again reads nothing from disk.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TmxMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/TileMapLayer.h"

namespace stage {

class TileMap : public Node {
 public:
  // The map of a .tmx file (parsed once per process), queued for releaseLater();
  // null (one log line) when the file is missing or damaged.
  static TileMap* create(const std::string& path);
  // A map node for an already parsed map.
  static TileMap* createWithMap(std::shared_ptr<const TmxMap> map);

  // Width and height in tiles.
  Size getMapSize() const { return Size(static_cast<float>(map_->width), static_cast<float>(map_->height)); }
  // One tile's size in points.
  Size getTileSize() const { return map_->tileSize; }
  const std::string& getOrientation() const { return map_->orientation; }
  // The layer child of that name, or null.
  TileMapLayer* getLayer(const std::string& name);
  // The layer children in drawing order (nodes added into the map are left out).
  std::vector<TileMapLayer*> getLayers();
  // The node showing the image layer of that name, or null.
  Node* getImageLayer(const std::string& name);
  // The object group of that name, or null; valid while the map node lives.
  const TmxObjectGroup* getObjectGroup(const std::string& name) const { return map_->objectGroupNamed(name); }
  const std::vector<TmxObjectGroup>& getObjectGroups() const { return map_->objectGroups; }
  const TmxProperties& getProperties() const { return map_->properties; }
  // The map property's value, or empty.
  std::string getProperty(const std::string& name) const;
  // The parsed record the node was built from.
  const TmxMap& model() const { return *map_; }

  const char* className() const override { return "TileMap"; }

 private:
  explicit TileMap(std::shared_ptr<const TmxMap> map);
  void addImageLayer(const TmxImageLayer& layer);

  std::shared_ptr<const TmxMap> map_;
};

}  // namespace stage
