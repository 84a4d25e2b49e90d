/*
 * Looks up a cached TMX map and turns the objects of its three gold groups into coin centres,
 * appended to the caller's lists.
 */
#include "game/world/GoldMap.h"

#include "engine/content/TmxCache.h"

bool GoldMap::loadMap(const std::string& file, std::vector<stage::Vec2>& group1, std::vector<stage::Vec2>& group2,
                      std::vector<stage::Vec2>& group3) {
  std::shared_ptr<const stage::TmxMap> map = stage::TmxCache::shared().get(file);
  if (!map) return false;
  const char* names[] = {"gold1", "gold2", "gold3"};
  std::vector<stage::Vec2>* groups[] = {&group1, &group2, &group3};
  for (int i = 0; i < 3; ++i) {
    const stage::TmxObjectGroup* group = map->objectGroupNamed(names[i]);
    if (!group) continue;
    // An object at x 100 with width 40 gives a centre at x 120; y works alike.
    for (const stage::TmxObject& coin : group->objects)
      groups[i]->push_back(stage::Vec2(coin.x + coin.width / 2, coin.y + coin.height / 2));
  }
  return true;
}
