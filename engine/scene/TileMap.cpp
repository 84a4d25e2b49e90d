#include "engine/scene/TileMap.h"

#include "engine/content/TmxCache.h"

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

TileMap::TileMap(std::shared_ptr<const TmxMap> map) : map_(std::move(map)) {
  setContentSize(map_->sizeInPoints());
  for (size_t i = 0; i < map_->layers.size(); ++i) addChild(TileMapLayer::create(map_, i), static_cast<int>(i));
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
