#pragma once
// The node tree as JSON, for --dump-tree and the scenario tests: per node its
// class, name, tag, position, world bounding box, visible, opacity, z-order, its
// "label" (Node::debugLabel(): a label's text) and a sprite's "image" (frame or
// texture name) when they are not empty, and its children in drawing order.
#include <nlohmann/json.hpp>
#include <string>

namespace stage {
class Node;
}

namespace quenz {

class TreeDump {
 public:
  // The node and its whole subtree.
  static nlohmann::ordered_json describe(stage::Node* node);
  // Writes describe(root) to path; false with one log line when it cannot.
  static bool write(stage::Node* root, const std::string& path);
  // The nodes in root's tree, root included (0 for null).
  static size_t countNodes(stage::Node* root);
};

}  // namespace quenz
