#include "engine/scene/ClippingNode.h"

#include "engine/platform/RenderQueue.h"

namespace stage {

ClippingNode* ClippingNode::create(Size size) {
  auto* node = new ClippingNode;
  node->setContentSize(size);
  node->releaseLater();
  return node;
}

void ClippingNode::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  if (!clipping_ || !isVisible()) {
    Node::visit(queue, parentTransform, parentDirty);
    return;
  }
  Affine transform = parentTransform * nodeToParentTransform();
  queue.pushClip(transform.applyToRect({{0, 0}, getContentSize()}));
  Node::visit(queue, parentTransform, parentDirty);
  queue.popClip();
}

}  // namespace stage
