#include "engine/scene/TileMapLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/Textures.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"

namespace stage {
namespace {

// Corners in queue order as (s, t) within the tile: s to the right, t downwards.
constexpr float kCornerS[4] = {0, 1, 0, 1};
constexpr float kCornerT[4] = {1, 1, 0, 0};

// Columns of a tileset's grid, from its record or, when that lacks them, from
// the texture's size.
int columnsOf(const TmxTileset& tileset, const Texture& texture) {
  if (tileset.columns > 0) return tileset.columns;
  float step = tileset.tileSize.width + tileset.spacing;
  float columns = (texture.getContentSize().width - 2 * tileset.margin + tileset.spacing) / step;
  // A hostile file may make the step zero or negative; one column is then as good as any.
  return step > 0 && columns >= 1 && columns < 65536 ? static_cast<int>(columns) : 1;
}

}  // namespace

TileMapLayer* TileMapLayer::create(std::shared_ptr<const TmxMap> map, size_t index) {
  if (!map || index >= map->layers.size()) return nullptr;
  auto* layer = new TileMapLayer(std::move(map), index);
  layer->releaseLater();
  return layer;
}

TileMapLayer::TileMapLayer(std::shared_ptr<const TmxMap> map, size_t index)
    : map_(std::move(map)), layer_(&map_->layers[index]) {
  setName(layer_->name);
  setContentSize(map_->sizeInPoints());
  setPosition(layer_->offset);
  setVisible(layer_->visible);
  setOpacity(static_cast<uint8_t>(std::clamp(layer_->opacity, 0.0f, 1.0f) * 255 + 0.5f));
  buildQuads();
}

std::string TileMapLayer::getProperty(const std::string& name) const {
  auto it = layer_->properties.find(name);
  return it == layer_->properties.end() ? std::string() : it->second;
}

Texture* TileMapLayer::getTexture() const { return textures_.empty() ? nullptr : textures_.front().get(); }

void TileMapLayer::buildQuads() {
  quads_.reserve(layer_->gids.size());
  for (int row = 0; row < layer_->height; ++row) {
    for (int column = 0; column < layer_->width; ++column) {
      uint32_t raw = layer_->gidAt(column, row);
      if (raw & TmxLayer::kGidMask) addQuad(column, row, raw);
    }
  }
  // Group by texture so each tileset is one run of quads (one batch).
  std::stable_sort(quads_.begin(), quads_.end(), [](const TileQuad& a, const TileQuad& b) { return a.texture < b.texture; });
}

int TileMapLayer::textureIndex(const TmxTileset& tileset) {
  for (size_t i = 0; i < tilesets_.size(); ++i) {
    if (tilesets_[i] == &tileset) return textures_[i] ? static_cast<int>(i) : -1;
  }
  tilesets_.push_back(&tileset);
  textures_.emplace_back(tileset.imagePath.empty() ? nullptr : Textures::shared().addImage(tileset.imagePath));
  return textures_.back() ? static_cast<int>(textures_.size() - 1) : -1;
}

bool TileMapLayer::addQuad(int column, int row, uint32_t raw) {
  const TmxTileset* tileset = map_->tilesetForGid(raw);
  int texture = tileset ? textureIndex(*tileset) : -1;
  if (texture < 0) return false;
  const Texture& image = *textures_[texture];
  int id = static_cast<int>((raw & TmxLayer::kGidMask) - tileset->firstGid);
  int columns = columnsOf(*tileset, image);
  Size tile = tileset->tileSize;
  Size imageSize = image.getContentSize();
  float left = tileset->margin + (id % columns) * (tile.width + tileset->spacing);
  float top = tileset->margin + (id / columns) * (tile.height + tileset->spacing);

  TileQuad quad;
  quad.texture = static_cast<uint32_t>(texture);
  // A tile sits on the bottom-left corner of its cell, whatever its size.
  Vec2 cell(column * map_->tileSize.width, (layer_->height - 1 - row) * map_->tileSize.height);
  quad.rect = Rect(cell + tileset->tileOffset, tile);
  // Tiled flips diagonally first, then horizontally and vertically; walking back
  // from a drawn corner to the source texel undoes them in the opposite order.
  for (int corner = 0; corner < 4; ++corner) {
    float s = (raw & TmxLayer::kFlipHorizontal) ? 1 - kCornerS[corner] : kCornerS[corner];
    float t = (raw & TmxLayer::kFlipVertical) ? 1 - kCornerT[corner] : kCornerT[corner];
    if (raw & TmxLayer::kFlipDiagonal) std::swap(s, t);
    quad.u[corner] = (left + s * tile.width) / imageSize.width;
    quad.v[corner] = (top + t * tile.height) / imageSize.height;
  }
  quads_.push_back(quad);
  return true;
}

void TileMapLayer::draw(RenderQueue& queue, const Affine& transform) {
  if (quads_.empty()) return;
  Color color = getDisplayedColor();
  color.a = getDisplayedOpacity();
  Renderer* renderer = Renderer::current();
  Rect window(Vec2(), renderer ? renderer->getDesignSize() : Size(1e9f, 1e9f));
  bool axisAligned = transform.b == 0 && transform.c == 0;
  for (const TileQuad& quad : quads_) {
    Vec2 origin = transform.apply(quad.rect.origin);
    Vec2 across(transform.a * quad.rect.size.width, transform.b * quad.rect.size.width);
    Vec2 up(transform.c * quad.rect.size.height, transform.d * quad.rect.size.height);
    if (axisAligned && !window.intersectsRect(Rect(std::min(origin.x, origin.x + across.x), std::min(origin.y, origin.y + up.y),
                                                   std::fabs(across.x), std::fabs(up.y))))
      continue;
    Vec2 corners[4] = {origin, origin + across, origin + up, origin + across + up};
    RenderQueue::Vertex* v = queue.addQuad(textures_[quad.texture].get(), BlendMode::Alpha);
    for (int i = 0; i < 4; ++i) v[i] = {corners[i].x, corners[i].y, color, quad.u[i], quad.v[i]};
  }
}

}  // namespace stage
