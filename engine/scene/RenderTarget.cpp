/*
 * Renders a node subtree into a texture and shows that texture as a node. create() sizes the
 * texture in pixels and the node in points. renderNode() collects the subtree in the target's own
 * queue, then clears and renders between beginTarget() and endTarget().
 */
#include "engine/scene/RenderTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"

namespace stage {

RenderTarget* RenderTarget::create(Size size) {
  Renderer* renderer = Renderer::current();
  if (!renderer) {
    Log::line("RenderTarget::create,error,no current renderer");
    return nullptr;
  }
  if (size.isEmpty()) size = renderer->getDesignSize();
  float scale = renderer->getScale();
  int widthPx = std::max(1, static_cast<int>(std::lround(size.width * scale)));
  int heightPx = std::max(1, static_cast<int>(std::lround(size.height * scale)));
  // The density comes from the rounded pixel width, not from scale: 100.3 points at scale 2 give
  // 201 pixels, and 201 / 100.3 keeps the texture 100.3 points wide.
  Texture* texture = Texture::createTarget(widthPx, heightPx, widthPx / size.width);
  if (!texture) return nullptr;
  texture->setName("RenderTarget");
  auto* target = new RenderTarget;
  target->texture_ = texture;
  target->setContentSize(size);
  target->releaseLater();
  return target;
}

bool RenderTarget::renderNode(Node* node, Color clearColor) {
  Renderer* renderer = texture_->renderer();
  if (!node || !renderer || !renderer->beginTarget(texture_.get())) {
    Log::line("RenderTarget::renderNode,error,nothing to draw or no renderer");
    return false;
  }
  // The queue is kept between calls, so the previous picture's contents must go first.
  queue_.clear();
  queue_.setView({{0, 0}, texture_->getContentSize()});
  node->visit(queue_, Affine::identity(), true);
  renderer->clear(clearColor);
  renderer->render(queue_);
  renderer->endTarget();
  return true;
}

bool RenderTarget::saveToFile(const std::string& path) const { return readPixels().save(path); }

void RenderTarget::draw(RenderQueue& queue, const Affine& t) {
  Color color = getDisplayedColor();
  color.a = getDisplayedOpacity();
  queue.addRect(texture_.get(), BlendMode::Alpha, t, {{0, 0}, getContentSize()}, color);
}

}  // namespace stage
