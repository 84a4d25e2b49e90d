#pragma once
// An offscreen picture: renderNode() draws a node (and its subtree) into it as it
// would appear on a window of the target's size, saveToFile() writes it as PNG or
// JPEG, and as a node it shows the picture over its content size. The picture has
// the current renderer's pixels per point, so a screenshot is as sharp as the
// screen. Anchor point (0, 0) like a plain node.
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace stage {

class RenderTarget : public Node {
 public:
  // A target of size points; an empty size means the renderer's design (window)
  // size. Null with one log line when there is no renderer. Queued for releaseLater().
  static RenderTarget* create(Size size = {});
  const char* className() const override { return "RenderTarget"; }

  // Clears the picture to clearColor and draws node with its parent space taken as
  // the target's. False (one log line) for a null node or a failing renderer.
  bool renderNode(Node* node, Color clearColor = {0, 0, 0, 0});
  // Writes the picture as PNG or JPEG by the extension; false with one log line on failure.
  bool saveToFile(const std::string& path) const;
  Image readPixels() const { return texture_->readPixels(); }
  Texture* getTexture() const { return texture_.get(); }

  void draw(RenderQueue& queue, const Affine& transform) override;

 private:
  Ref<Texture> texture_;
  RenderQueue queue_;
};

}  // namespace stage
