#pragma once
// The particle-file cache: each particle property list is read, parsed and
// given its texture once per process, since the game starts the same burst
// many times. The texture is the file named by textureFileName (beside the list)
// when it loads, else the image embedded in textureImageData. Main thread only.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/content/ParticleConfig.h"
#include "engine/core/Ref.h"
#include "engine/platform/Texture.h"

namespace stage {

class ParticleConfigs {
 public:
  struct Entry {
    ParticleConfig config;
    Ref<Texture> texture;
  };

  static ParticleConfigs& shared();

  // The parsed file at path (relative to the asset root) with its texture, or
  // null and one log line when the file is missing or damaged or no texture can
  // be had. A file that failed is tried again on the next call.
  const Entry* get(const std::string& path);
  void clear() { entries_.clear(); }

 private:
  static Texture* textureFor(const ParticleConfig& config, const std::string& path);
  static std::unique_ptr<Entry> load(const std::string& path);

  // Null for a file that failed to load, so that it is not read (nor logged) again.
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace stage
