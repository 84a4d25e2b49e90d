#include "engine/scene/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Files.h"
#include "engine/content/Textures.h"
#include "engine/content/TmxCache.h"
#include "engine/scene/Sprite.h"

namespace stage {

TileMap* TileMap::create(const std::string& path) {
  std::shared_ptr<const TmxMap> map = TmxCache::shared().get(path);
  return map ? createWithMap(std::move(map)) : nullptr;
}

TileMap* TileMap::createWithMap(std::shared_ptr<const TmxMap> map) {
  if (!map) return nullptr;
  auto* node = new TileMap(std::move(map));
  node->releaseLater();
  return node;
}

namespace {

// Copies of an image layer's picture drawn side by side at most (a repeated
// picture of one pixel on a large map would otherwise ask for millions).
constexpr int kMaxImageCopies = 4096;

// Where copies of a picture of size `size` start along one axis so that they
// cover 0..extent, with one copy at `at`.
std::vector<float> repeatStarts(float at, float size, float extent, bool repeat) {
  if (!repeat || size <= 0) return {at};
  std::vector<float> starts;
  for (float p = at - std::ceil(at / size) * size; p < extent && starts.size() < kMaxImageCopies; p += size) starts.push_back(p);
  return starts;
}

}  // namespace

TileMap::TileMap(std::shared_ptr<const TmxMap> map) : map_(std::move(map)) {
  setContentSize(map_->sizeInPoints());
  for (size_t i = 0; i < map_->layers.size(); ++i) addChild(TileMapLayer::create(map_, i), map_->layers[i].order);
  for (const TmxImageLayer& layer : map_->imageLayers) addImageLayer(layer);
}

// A node holding the layer's picture (repeated when asked), its top-left corner
// at the layer's offset from the map's top-left corner.
void TileMap::addImageLayer(const TmxImageLayer& layer) {
  Node* holder = Node::create();
  holder->setName(layer.name);
  holder->setVisible(layer.visible);
  holder->setCascadeOpacityEnabled(true);
  holder->setOpacity(static_cast<uint8_t>(std::clamp(layer.opacity, 0.0f, 1.0f) * (layer.tint.a / 255.0f) * 255 + 0.5f));
  addChild(holder, layer.order);
  Texture* texture = layer.imagePath.empty() || !Files::shared().exists(layer.imagePath) ? nullptr
                     : layer.transparentColor ? Textures::shared().addKeyedImage(layer.imagePath, *layer.transparentColor)
                                              : Textures::shared().addImage(layer.imagePath);
  if (!texture) return;
  Size size = texture->getContentSize();
  Size extent = getContentSize();
  float top = extent.height + layer.offset.y;
  for (float x : repeatStarts(layer.offset.x, size.width, extent.width, layer.repeatX)) {
    for (float y : repeatStarts(top - size.height, size.height, extent.height, layer.repeatY)) {
      Sprite* sprite = Sprite::create(texture);
      sprite->setAnchorPoint(Vec2(0, 0));
      sprite->setPosition(Vec2(x, y));
      sprite->setColor(Color(layer.tint.r, layer.tint.g, layer.tint.b));
      holder->addChild(sprite);
    }
  }
}

Node* TileMap::getImageLayer(const std::string& name) {
  for (const TmxImageLayer& layer : map_->imageLayers) {
    if (layer.name == name) return getChildByName(name);
  }
  return nullptr;
}

TileMapLayer* TileMap::getLayer(const std::string& name) {
  for (TileMapLayer* layer : getLayers()) {
    if (layer->getLayerName() == name) return layer;
  }
  return nullptr;
}

std::vector<TileMapLayer*> TileMap::getLayers() {
  std::vector<TileMapLayer*> layers;
  for (Node* child : getChildren()) {
    if (auto* layer = dynamic_cast<TileMapLayer*>(child)) layers.push_back(layer);
  }
  return layers;
}

std::string TileMap::getProperty(const std::string& name) const {
  auto it = map_->properties.find(name);
  return it == map_->properties.end() ? std::string() : it->second;
}

}  // namespace stage
