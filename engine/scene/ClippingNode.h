#pragma once
// Clips what its children draw to its content rectangle (for scroll views). The
// clip is the rectangle's axis-aligned bounds on screen, so a rotated clipping
// node clips to its bounding box. Clipping nodes nest: the clips intersect.
#include "engine/scene/Node.h"

namespace stage {

class ClippingNode : public Node {
 public:
  // A clipping node of size points. Queued for releaseLater().
  static ClippingNode* create(Size size);
  const char* className() const override { return "ClippingNode"; }
  // Disabled, it draws like a plain node (default enabled).
  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }

  void visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) override;

 private:
  bool clipping_ = true;
};

}  // namespace stage
