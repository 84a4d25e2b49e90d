#pragma once
// A layer filled with one colour over its content size (by default the window).
// The colour's alpha becomes the layer's opacity, so fades act on it.
#include "engine/scene/Layer.h"

namespace stage {

class ColorLayer : public Layer {
 public:
  // A window-sized layer of color. Queued for releaseLater().
  static ColorLayer* create(Color color);
  // A layer of color, width x height points.
  static ColorLayer* create(Color color, float width, float height);
  const char* className() const override { return "ColorLayer"; }

  void draw(RenderQueue& queue, const Affine& transform) override;
};

}  // namespace stage
