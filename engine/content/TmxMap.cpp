#include "engine/content/TmxMap.h"

namespace stage {
namespace {

template <class T>
const T* findNamed(const std::vector<T>& items, const std::string& name) {
  for (const T& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

}  // namespace

uint32_t TmxLayer::gidAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return gids[static_cast<size_t>(y) * width + x];
}

std::string TmxObject::value(const std::string& key, const std::string& fallback) const {
  auto it = properties.find(key);
  return it == properties.end() ? fallback : it->second;
}

const TmxTileset* TmxMap::tilesetForGid(uint32_t gid) const {
  gid &= TmxLayer::kGidMask;
  if (gid == 0) return nullptr;
  const TmxTileset* found = nullptr;
  for (const TmxTileset& tileset : tilesets) {
    if (tileset.firstGid <= static_cast<int64_t>(gid) && (!found || tileset.firstGid > found->firstGid)) found = &tileset;
  }
  if (found && found->tileCount > 0 && static_cast<int64_t>(gid) >= found->firstGid + int64_t{found->tileCount}) return nullptr;
  return found;
}

const TmxLayer* TmxMap::layerNamed(const std::string& name) const { return findNamed(layers, name); }

const TmxObjectGroup* TmxMap::objectGroupNamed(const std::string& name) const { return findNamed(objectGroups, name); }

}  // namespace stage
