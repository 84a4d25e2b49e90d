/*
 * Lookups on parsed map records. The pointers returned point into the record's own vectors, so
 * they last only while the record lives unchanged.
 */
#include "engine/content/TmxMap.h"

#include <algorithm>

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

uint32_t TmxLayer::gidAt(int column, int row) const {
  // Cells outside the layer read as 0, the empty tile. Rows are stored one after another: at width
  // 10, column 3 of row 2 is index 23.
  if (column < 0 || row < 0 || column >= width || row >= height) return 0;
  return gids[static_cast<size_t>(row) * width + column];
}

const TmxTile* TmxTileset::tile(int id) const {
  // The binary search needs tiles sorted by ascending id.
  auto it = std::lower_bound(tiles.begin(), tiles.end(), id, [](const TmxTile& t, int value) { return t.id < value; });
  return it != tiles.end() && it->id == id ? &*it : nullptr;
}

const char* TmxObject::shapeName() const {
  // The names must stay in the order of the Shape values.
  static constexpr const char* kNames[] = {"rectangle", "ellipse", "point", "polygon", "polyline", "text", "tile"};
  return kNames[static_cast<int>(shape)];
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
    // The highest firstGid not above gid wins: with tilesets at 1 and 101, gid 105 is tile 4 of
    // the second.
    if (tileset.firstGid <= static_cast<int64_t>(gid) && (!found || tileset.firstGid > found->firstGid)) found = &tileset;
  }
  if (!found) return nullptr;
  int64_t id = static_cast<int64_t>(gid) - found->firstGid;
  // A collection's ids may have gaps, so the tile itself must exist.
  if (found->isCollection()) return found->tile(static_cast<int>(id)) ? found : nullptr;
  // A tileCount of 0 sets no upper limit.
  if (found->tileCount > 0 && id >= found->tileCount) return nullptr;
  return found;
}

const TmxLayer* TmxMap::layerNamed(const std::string& name) const { return findNamed(layers, name); }

const TmxObjectGroup* TmxMap::objectGroupNamed(const std::string& name) const { return findNamed(objectGroups, name); }

}  // namespace stage
