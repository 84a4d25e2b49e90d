/*
 * Keeps parsed maps and remembered failures by full path, until remove() or clear() forgets them.
 */
#include "engine/content/TmxCache.h"

#include "engine/content/Files.h"
#include "engine/content/TmxParser.h"

namespace stage {

TmxCache& TmxCache::shared() {
  static TmxCache cache;
  return cache;
}

std::shared_ptr<const TmxMap> TmxCache::get(const std::string& path) {
  std::string key = Files::shared().fullPath(path);
  // An unresolved path is not remembered, so it is looked up afresh each time.
  if (key.empty()) return nullptr;
  auto it = maps_.find(key);
  if (it != maps_.end()) return it->second;
  if (failed_.count(key)) return nullptr;
  std::shared_ptr<const TmxMap> map = TmxParser::load(key);
  if (map)
    maps_.emplace(key, map);
  else
    failed_.insert(key);
  return map;
}

// False for a remembered failure too.
bool TmxCache::contains(const std::string& path) const { return maps_.count(Files::shared().fullPath(path)) != 0; }

void TmxCache::remove(const std::string& path) {
  std::string key = Files::shared().fullPath(path);
  maps_.erase(key);
  // Forgetting the failure lets the next get() try the file again.
  failed_.erase(key);
}

void TmxCache::clear() {
  maps_.clear();
  failed_.clear();
}

}  // namespace stage
