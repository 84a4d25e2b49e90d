#pragma once
// One tile layer of a TileMap, drawn as quads straight into the RenderQueue:
// the geometry (tile rectangles in layer space, texture coordinates with the
// flip flags applied) is built once when the layer is made, sorted by tileset,
// so a layer costs one batch per tileset it uses (one, in practice). Tiles that
// fall outside the window are skipped while drawing. Tiles of a collection of
// images draw their own image; animated tiles (a tileset tile's frames) change
// their texture coordinates as the layer's clock runs, all in step, as Tiled
// plays them. The layer is tinted and faded by its (composed) tint and opacity.
#include <cstdint>
#include <memory>
#include <optional>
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

  // Tiles whose picture changes over time.
  size_t getAnimatedTileCount() const { return animated_.size(); }

  void draw(RenderQueue& queue, const Affine& transform) override;
  // Moves the animated tiles on by dt seconds.
  void update(float dt) override;
  const char* className() const override { return "TileMapLayer"; }

 private:
  // One tile: its rectangle in layer space and the texture coordinates of its
  // corners in the queue's order (lower-left, lower-right, upper-left, upper-right).
  struct TileQuad {
    Rect rect;
    float u[4], v[4];
    uint32_t texture;
  };

  // A tile whose picture follows its tileset tile's animation.
  struct AnimatedQuad {
    size_t quad;
    const TmxTileset* tileset;
    const TmxTile* tile;
    uint32_t flags;
    int totalMs;
  };

  TileMapLayer(std::shared_ptr<const TmxMap> map, size_t index);
  void buildQuads();
  bool addQuad(int column, int row, uint32_t raw);
  // Points the quad at the tileset's tile id (texture and coordinates, flips applied).
  bool showTile(TileQuad& quad, const TmxTileset& tileset, int id, uint32_t flags);
  // Index into textures_ of an image, loaded on first use; -1 when it does not load.
  int textureIndex(const std::string& path, const std::optional<Color>& transparent);

  std::shared_ptr<const TmxMap> map_;
  const TmxLayer* layer_;
  std::vector<TileQuad> quads_;
  std::vector<std::string> texturePaths_;
  std::vector<Ref<Texture>> textures_;
  std::vector<AnimatedQuad> animated_;
  double clockMs_ = 0;
};

}  // namespace stage
