#pragma once
// One tile layer of a TileMap, drawn as quads straight into the RenderQueue:
// the geometry (tile rectangles in layer space, texture coordinates with the
// flip flags applied) is built once when the layer is made, sorted by tileset,
// so a layer costs one batch per tileset it uses (one, in practice). Tiles that
// fall outside the window are skipped while drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TmxMap.h"
#include "engine/core/Ref.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace stage {

class TileMapLayer : public Node {
 public:
  // A node for map->layers[index], queued for releaseLater(); null for a bad index.
  static TileMapLayer* create(std::shared_ptr<const TmxMap> map, size_t index);

  const std::string& getLayerName() const { return layer_->name; }
  // Width and height in tiles.
  Size getLayerSize() const { return Size(static_cast<float>(layer_->width), static_cast<float>(layer_->height)); }
  // The gid at tile column x, row y (row 0 at the top), flip flags stripped; 0 when empty or outside.
  uint32_t getTileGIDAt(int x, int y) const { return layer_->gidAt(x, y) & TmxLayer::kGidMask; }
  // The same with the flip flags (TmxLayer::kFlip...) left in.
  uint32_t getTileGIDAndFlagsAt(int x, int y) const { return layer_->gidAt(x, y); }
  const TmxProperties& getProperties() const { return layer_->properties; }
  // The property's value, or empty.
  std::string getProperty(const std::string& name) const;
  // The texture of the first tileset the layer draws from, or null.
  Texture* getTexture() const;
  // Tiles the layer draws (empty cells and tiles without a texture are left out).
  size_t getTileCount() const { return quads_.size(); }

  void draw(RenderQueue& queue, const Affine& transform) override;
  const char* className() const override { return "TileMapLayer"; }

 private:
  // One tile: its rectangle in layer space and the texture coordinates of its
  // corners in the queue's order (lower-left, lower-right, upper-left, upper-right).
  struct TileQuad {
    Rect rect;
    float u[4], v[4];
    uint32_t texture;
  };

  TileMapLayer(std::shared_ptr<const TmxMap> map, size_t index);
  void buildQuads();
  bool addQuad(int column, int row, uint32_t raw);
  // Index into textures_ of the tileset's texture, loaded on first use; -1 without one.
  int textureIndex(const TmxTileset& tileset);

  std::shared_ptr<const TmxMap> map_;
  const TmxLayer* layer_;
  std::vector<TileQuad> quads_;
  std::vector<const TmxTileset*> tilesets_;
  std::vector<Ref<Texture>> textures_;
};

}  // namespace stage
