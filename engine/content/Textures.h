#pragma once
// The texture cache: image files (PNG, JPEG) decoded once and uploaded to the
// current renderer, kept by full path; the decoded pixels go once uploaded (a
// greyscale copy decodes the file again). The cache holds one reference to each
// texture; removeUnused() drops those nobody else holds. Textures carry the
// content scale, so their sizes are in points. A missing or damaged image gives
// null and one log line; later requests for it give null without reading it
// again, until removeAll(). Main thread only; prefetch() decodes on helper
// threads of its own (ImagePrefetch), which are done and joined by the time the
// cache goes.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/ImagePrefetch.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/Texture.h"

namespace stage {

class Textures {
 public:
  static Textures& shared();

  // The texture of an image file, loaded on the first request; null when it fails.
  Texture* addImage(const std::string& path);
  // Starts decoding the image files on helper threads (as many as cores, at most
  // eight; one on two cores), the first files first and a big banded PNG on all
  // of them at once, in the form the current renderer keeps (premultiplied for
  // the software one), so that addImage() of them later waits for that decode and uploads it,
  // on this thread and in the order it is asked; the log lines of a failed decode
  // come from that addImage(), as without prefetching. Decodes nobody asks for
  // go at removeUnused().
  void prefetch(const std::vector<std::string>& paths);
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
  // The decoded file: the prefetched decode (its log lines given now), or one made now.
  ImagePrefetch::Decoded decode(const std::string& key);
  // Waits for the helper threads and forgets what nobody took.
  void dropPrefetched();

  struct GreyCopy {
    WeakRef<Texture> source;
    Ref<Texture> grey;
  };

  std::unordered_map<std::string, Ref<Texture>> textures_;
  std::vector<GreyCopy> greyCopies_;
  // Full paths of the image files that failed to load.
  std::unordered_set<std::string> failed_;
  // The batch decoding each prefetched file, and the file's place in it.
  std::unordered_map<std::string, std::pair<ImagePrefetch*, size_t>> prefetched_;
  std::vector<std::unique_ptr<ImagePrefetch>> decoders_;
};

}  // namespace stage
