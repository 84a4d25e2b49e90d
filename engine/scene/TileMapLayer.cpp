#include "engine/scene/TileMapLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/content/Textures.h"
#include "engine/platform/RenderQueue.h"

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

int animationLength(const TmxTile& tile) {
  int64_t total = 0;
  for (const TmxFrame& frame : tile.animation) total += frame.durationMs;
  return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

// The frame of an animation that shows at timeMs into its loop.
int frameTileAt(const TmxTile& tile, int timeMs) {
  for (const TmxFrame& frame : tile.animation) {
    if (timeMs < frame.durationMs) return frame.tileId;
    timeMs -= frame.durationMs;
  }
  return tile.animation.back().tileId;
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
  setColor(Color(layer_->tint.r, layer_->tint.g, layer_->tint.b));
  float opacity = std::clamp(layer_->opacity, 0.0f, 1.0f) * (layer_->tint.a / 255.0f);
  setOpacity(static_cast<uint8_t>(opacity * 255 + 0.5f));
  buildQuads();
  if (!animated_.empty()) scheduleUpdate();
}

std::string TileMapLayer::getProperty(const std::string& name) const {
  auto it = layer_->properties.find(name);
  return it == layer_->properties.end() ? std::string() : it->second;
}

Texture* TileMapLayer::getTexture() const {
  for (const Ref<Texture>& texture : textures_)
    if (texture) return texture.get();
  return nullptr;
}

void TileMapLayer::buildQuads() {
  quads_.reserve(layer_->gids.size());
  for (int row = 0; row < layer_->height; ++row) {
    for (int column = 0; column < layer_->width; ++column) {
      uint32_t raw = layer_->gidAt(column, row);
      if (raw & TmxLayer::kGidMask) addQuad(column, row, raw);
    }
  }
  // Group by texture so each tileset is one run of quads (one batch); the
  // animated tiles keep pointing at their quads. A layer of one tileset is grouped already.
  auto byTexture = [](const TileQuad& a, const TileQuad& b) { return a.texture < b.texture; };
  if (std::is_sorted(quads_.begin(), quads_.end(), byTexture)) return;
  std::vector<size_t> order(quads_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) { return quads_[a].texture < quads_[b].texture; });
  std::vector<size_t> placeOf(order.size());
  std::vector<TileQuad> sorted;
  sorted.reserve(quads_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    placeOf[order[i]] = i;
    sorted.push_back(quads_[order[i]]);
  }
  quads_ = std::move(sorted);
  for (AnimatedQuad& animated : animated_) animated.quad = placeOf[animated.quad];
}

int TileMapLayer::textureIndex(const std::string& path, const std::optional<Color>& transparent) {
  for (size_t i = 0; i < texturePaths_.size(); ++i) {
    if (texturePaths_[i] == path) return textures_[i] ? static_cast<int>(i) : -1;
  }
  texturePaths_.push_back(path);
  Textures& cache = Textures::shared();
  textures_.emplace_back(path.empty() ? nullptr : transparent ? cache.addKeyedImage(path, *transparent) : cache.addImage(path));
  return textures_.back() ? static_cast<int>(textures_.size() - 1) : -1;
}

bool TileMapLayer::showTile(TileQuad& quad, const TmxTileset& tileset, int id, uint32_t flags) {
  const TmxTile* own = tileset.isCollection() ? tileset.tile(id) : nullptr;
  int texture = own ? textureIndex(own->imagePath, tileset.transparentColor)
                    : textureIndex(tileset.imagePath, tileset.transparentColor);
  if (texture < 0) return false;
  const Texture& image = *textures_[texture];
  Size imageSize = image.getContentSize();
  Rect source;
  if (own) {
    source = Rect(own->imageOrigin, own->imageRegion.isEmpty() ? imageSize : own->imageRegion);
  } else {
    int columns = columnsOf(tileset, image);
    Size tile = tileset.tileSize;
    source = Rect(tileset.margin + (id % columns) * (tile.width + tileset.spacing),
                  tileset.margin + (id / columns) * (tile.height + tileset.spacing), tile.width, tile.height);
  }
  quad.texture = static_cast<uint32_t>(texture);
  quad.rect.size = source.size;
  // Tiled flips diagonally first, then horizontally and vertically; walking back
  // from a drawn corner to the source texel undoes them in the opposite order.
  for (int corner = 0; corner < 4; ++corner) {
    float s = (flags & TmxLayer::kFlipHorizontal) ? 1 - kCornerS[corner] : kCornerS[corner];
    float t = (flags & TmxLayer::kFlipVertical) ? 1 - kCornerT[corner] : kCornerT[corner];
    if (flags & TmxLayer::kFlipDiagonal) std::swap(s, t);
    quad.u[corner] = (source.origin.x + s * source.size.width) / imageSize.width;
    quad.v[corner] = (source.origin.y + t * source.size.height) / imageSize.height;
  }
  return true;
}

bool TileMapLayer::addQuad(int column, int row, uint32_t raw) {
  const TmxTileset* tileset = map_->tilesetForGid(raw);
  if (!tileset) return false;
  int id = static_cast<int>((raw & TmxLayer::kGidMask) - tileset->firstGid);
  TileQuad quad;
  if (!showTile(quad, *tileset, id, raw)) return false;
  // A tile sits on the bottom-left corner of its cell, whatever its size; rows
  // count down from the map's top edge (an infinite map's layer may start anywhere).
  Vec2 cell((layer_->x + column) * map_->tileSize.width, (map_->height - 1 - layer_->y - row) * map_->tileSize.height);
  quad.rect.origin = cell + tileset->tileOffset;
  const TmxTile* tile = tileset->tile(id);
  if (tile && !tile->animation.empty()) {
    int total = animationLength(*tile);
    if (total > 0) animated_.push_back({quads_.size(), tileset, tile, raw, total});
  }
  quads_.push_back(quad);
  return true;
}

void TileMapLayer::update(float dt) {
  clockMs_ += dt * 1000.0;
  for (const AnimatedQuad& animated : animated_) {
    int timeMs = static_cast<int>(std::fmod(clockMs_, animated.totalMs));
    TileQuad& quad = quads_[animated.quad];
    Vec2 origin = quad.rect.origin;
    showTile(quad, *animated.tileset, frameTileAt(*animated.tile, timeMs), animated.flags);
    quad.rect.origin = origin;
  }
}

void TileMapLayer::draw(RenderQueue& queue, const Affine& transform) {
  if (quads_.empty()) return;
  Color color = getDisplayedColor();
  color.a = getDisplayedOpacity();
  for (const TileQuad& quad : quads_) {
    Vec2 origin = transform.apply(quad.rect.origin);
    Vec2 across(transform.a * quad.rect.size.width, transform.b * quad.rect.size.width);
    Vec2 up(transform.c * quad.rect.size.height, transform.d * quad.rect.size.height);
    Vec2 corners[4] = {origin, origin + across, origin + up, origin + across + up};
    RenderQueue::Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i].x, corners[i].y, color, quad.u[i], quad.v[i]};
    queue.addQuadIfSeen(textures_[quad.texture].get(), BlendMode::Alpha, v);
  }
}

}  // namespace stage
