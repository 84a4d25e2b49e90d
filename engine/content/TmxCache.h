#pragma once
// Parsed maps by full path. The run chains the same few map files every few
// seconds; each is read and parsed once per process and every later request
// shares the same immutable record. A file that fails to parse is remembered:
// later requests give null at once, without reading or logging it again.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/TmxMap.h"

namespace stage {

class TmxCache {
 public:
  static TmxCache& shared();

  // The map in path, parsed on the first request; null (one log line) on failure.
  std::shared_ptr<const TmxMap> get(const std::string& path);
  // True when path was parsed already (the next get() reads no file).
  bool contains(const std::string& path) const;
  void remove(const std::string& path);
  void clear();

 private:
  std::unordered_map<std::string, std::shared_ptr<const TmxMap>> maps_;
  std::unordered_set<std::string> failed_;
};

}  // namespace stage
