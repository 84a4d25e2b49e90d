#pragma once
// One image of a skin: a sprite of a frame from the sprite-frame cache, sized by
// scaling, with a greyscale copy laid over it while disabled. Anchor point (0.5, 0.5)
// until the skin that owns it places it.
#include <string>
#include <vector>

#include "engine/core/Size.h"
#include "engine/scene/Sprite.h"

namespace uilib {

class GraySuppSprite;

class BasAreaSkin : public stage::Sprite {
 public:
  // An empty area, queued for releaseLater().
  static BasAreaSkin* create();
  const char* className() const override { return "BasAreaSkin"; }

  // Shows the cached frame of that name; an empty or unknown name shows nothing.
  // Textures are filtered linearly; without smooth (the stretched parts of
  // nine-part and three-part skins) the frame's outer half texel is left out,
  // so that stretching never blends in the neighbouring pictures of the sheet.
  void setSkin(const std::string& name, bool smooth);
  const std::string& getFrameName() const { return frameName; }
  // Scales the image to size; an area without an image stays unscaled.
  void setSize(const stage::Size& size);
  // Disabled, the grey copy (made on the first call) covers the image.
  void setEnabled(bool e);
  bool isEnabled() const { return enabled; }
  // A new plain sprite of the same frame, queued for releaseLater().
  stage::Sprite* clone() const;
  // Every area of parts enabled or not.
  static void setEnabled(const std::vector<BasAreaSkin*>& parts, bool e);

 private:
  BasAreaSkin() = default;

  std::string frameName;
  bool enabled = true;
  GraySuppSprite* grayOverlay = nullptr;
};

}  // namespace uilib
