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
  // True when a clipping node above node (node itself not counted) cuts the
  // world point away, so a hit test there must fail: what node shows at that
  // point is not drawn. The clip tested is the one drawn: each clipping node's
  // content rectangle in world space.
  static bool clipsOut(const Node* node, Vec2 worldPoint);

  void visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) override;

 private:
  bool clipping_ = true;
};

}  // namespace stage
