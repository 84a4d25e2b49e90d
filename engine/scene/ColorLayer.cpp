/*
 * Builds a layer whose fill is stored as the node's colour and opacity, and draws it as one
 * untextured rectangle.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/platform/RenderQueue.h"

namespace stage {

ColorLayer* ColorLayer::create(Color color) {
  auto* layer = new ColorLayer;
  // Alpha goes to the opacity alone; draw() writes the displayed opacity back into the colour's
  // alpha.
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  layer->releaseLater();
  return layer;
}

ColorLayer* ColorLayer::create(Color color, float width, float height) {
  ColorLayer* layer = create(color);
  layer->setContentSize({width, height});
  return layer;
}

void ColorLayer::draw(RenderQueue& queue, const Affine& t) {
  if (getContentSize().isEmpty()) return;
  Color color = getDisplayedColor();
  color.a = getDisplayedOpacity();
  queue.addRect(nullptr, BlendMode::Alpha, t, {{0, 0}, getContentSize()}, color);
}

}  // namespace stage
