/*
 * Wraps the normal node visit in a pushed clip rectangle, and lets hit tests apply the same limit
 * by walking up a node's parents.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/platform/RenderQueue.h"

namespace stage {

ClippingNode* ClippingNode::create(Size size) {
  auto* node = new ClippingNode;
  node->setContentSize(size);
  node->releaseLater();
  return node;
}

bool ClippingNode::clipsOut(const Node* node, Vec2 worldPoint) {
  for (const Node* above = node ? node->getParent() : nullptr; above; above = above->getParent()) {
    const auto* clip = dynamic_cast<const ClippingNode*>(above);
    if (clip && clip->clipping_ && !clip->worldBoundingBox().containsPoint(worldPoint)) return true;
  }
  return false;
}

void ClippingNode::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  // A hidden node also goes this way: Node::visit() returns at once, so no clip is pushed for it.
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
