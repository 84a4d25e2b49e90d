#pragma once
// A sprite showing the greyscale copy of a picture (grey = 0.299 R + 0.587 G +
// 0.114 B, alpha kept): the disabled look laid over a skin's image.
#include <string>

#include "engine/scene/Sprite.h"

namespace uilib {

class GraySuppSprite : public stage::Sprite {
 public:
  // The grey copy of frame (an empty sprite for null), queued for releaseLater().
  static GraySuppSprite* createOf(stage::SpriteFrame* frame);
  // The grey copy of an image file; an empty sprite when the image does not load.
  static GraySuppSprite* create(const std::string& imageFile);
  const char* className() const override { return "GraySuppSprite"; }

 private:
  GraySuppSprite() = default;
};

}  // namespace uilib
