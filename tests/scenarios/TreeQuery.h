#pragma once
// Looking things up in a headless tree dump (--dump-tree), as the scenario tests do.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace treequery {

using Json = nlohmann::json;

// The first node, depth first from node itself, that match accepts; or null.
inline const Json* findNode(const Json& node, const std::function<bool(const Json&)>& match) {
  if (match(node)) return &node;
  for (const Json& child : node["children"])
    if (const Json* found = findNode(child, match)) return found;
  return nullptr;
}

inline const Json* named(const Json& tree, const std::string& name) {
  return findNode(tree, [&](const Json& n) { return n["name"] == name; });
}

// The node named name exists and is visible.
inline bool shown(const Json& tree, const std::string& name) {
  const Json* node = named(tree, name);
  return node && (*node)["visible"].get<bool>();
}

// The text of the first bitmap-font label at or under the node named name, or "".
inline std::string labelUnder(const Json& tree, const std::string& name) {
  const Json* node = named(tree, name);
  const Json* label =
      node ? findNode(*node, [](const Json& n) { return n["class"] == "BitmapLabel" && n.contains("label"); }) : nullptr;
  return label ? (*label)["label"].get<std::string>() : "";
}

}  // namespace treequery
