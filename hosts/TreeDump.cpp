/*
 * Walks a node tree depth first and turns it into nested JSON objects. describe() builds one
 * object per node, lets describeContent() add the keys that depend on the node's kind, then calls
 * itself for the children; write() saves that result as text. countNodes() makes its own walk and
 * builds no JSON.
 */
#include "hosts/TreeDump.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/actions/Progressable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace quenz {
namespace {

// The node's debug label (a label's text) as "label", a sprite's frame or
// texture name as "image", a progress bar's percentage as "percentage".
void describeContent(stage::Node* node, nlohmann::ordered_json& entry) {
  if (std::string label = node->debugLabel(); !label.empty()) entry["label"] = label;
  if (auto* sprite = dynamic_cast<stage::Sprite*>(node)) entry["image"] = sprite->getImageName();
  // Progressable is not a Node, so this cast looks sideways for it on whatever class the node
  // really has.
  if (auto* bar = dynamic_cast<stage::Progressable*>(node)) entry["percentage"] = bar->getPercentage();
}

}  // namespace

nlohmann::ordered_json TreeDump::describe(stage::Node* node) {
  // A null root makes write() save the text null.
  if (!node) return nullptr;
  stage::Rect box = node->worldBoundingBox();
  nlohmann::ordered_json entry = {
      {"class", node->className()},
      {"name", node->getName()},
      {"tag", node->getTag()},
      {"position", {node->getPositionX(), node->getPositionY()}},
      {"worldBox", {box.origin.x, box.origin.y, box.size.width, box.size.height}},
      {"visible", node->isVisible()},
      {"opacity", node->getOpacity()},
      {"zOrder", node->getZOrder()},
  };
  describeContent(node, entry);
  // ordered_json keeps its members in a vector, so adding another key to entry while this
  // reference is in use could leave it dangling.
  nlohmann::ordered_json& children = entry["children"] = nlohmann::ordered_json::array();
  for (stage::Node* child : node->getChildren()) children.push_back(describe(child));
  return entry;
}

bool TreeDump::write(stage::Node* root, const std::string& path) {
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // The error code keeps this call from throwing; a directory that could not be made shows up
  // below as a stream that failed to open.
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  std::ofstream out(path);
  out << describe(root).dump(1) << "\n";
  if (!out) {
    stage::Log::format("TreeDump::write,error,cannot write %s", path.c_str());
    return false;
  }
  return true;
}

size_t TreeDump::countNodes(stage::Node* root) {
  if (!root) return 0;
  size_t count = 1;
  for (stage::Node* child : root->getChildren()) count += countNodes(child);
  return count;
}

}  // namespace quenz
