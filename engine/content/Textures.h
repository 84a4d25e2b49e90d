#pragma once
// The texture cache: image files (PNG, JPEG) decoded once and uploaded to the
// current renderer, kept by full path; the decoded pixels go once uploaded (a
// greyscale copy decodes the file again). The cache holds one reference to each
// texture; removeUnused() drops those nobody else holds. Textures carry the
// content scale, so their sizes are in points. A missing or damaged image gives
// null and one log line, and is tried again on the next request. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/Texture.h"

namespace stage {

class Textures {
 public:
  static Textures& shared();

  // The texture of an image file, loaded on the first request; null when it fails.
  Texture* addImage(const std::string& path);
  // The texture of an image file with every pixel of colour key (alpha aside)
  // made transparent, as tile-map tools key their images; cached apart from the
  // plain image. Null when the file fails.
  Texture* addKeyedImage(const std::string& path, Color key);
  // The cached texture of path, or null; loads nothing.
  Texture* textureForKey(const std::string& path) const;
  // A greyscale copy of texture (the look of a disabled skin), made once and cached.
  Texture* greyscaleOf(Texture* texture);
  // Drops the textures (and greyscale copies) that only the cache holds.
  void removeUnused();
  void removeTexture(Texture* texture);
  void removeAll();
  size_t size() const { return textures_.size(); }
  // The full paths of the cached textures, sorted.
  std::vector<std::string> paths() const;

 private:
  Texture* greyscaleFromFile(Texture* texture);

  struct GreyCopy {
    WeakRef<Texture> source;
    Ref<Texture> grey;
  };

  std::unordered_map<std::string, Ref<Texture>> textures_;
  std::vector<GreyCopy> greyCopies_;
};

}  // namespace stage
