#pragma once
// The sprite factory for names that may be either a sprite frame or an image
// file: the frame cache is asked first, then the file is loaded through the
// texture cache.
#include <string>

#include "engine/scene/Sprite.h"

namespace stage {

class Sprites {
 public:
  // A sprite of the frame named name, else of the image file name; queued for
  // releaseLater(). Null (one log line) when neither exists or the image is damaged.
  static Sprite* create(const std::string& name);
};

}  // namespace stage
