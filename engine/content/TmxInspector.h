#pragma once
// The inspector kinds for Tiled maps (.tmx) and tilesets (.tsx): every field the
// map reader keeps, layers of every kind in drawing order, objects with their
// shapes, and each owner's own typed properties apart from the reader's fields.
#include <nlohmann/json.hpp>

#include "engine/content/TmxMap.h"

namespace stage {

class TmxInspector {
 public:
  // The map as JSON (also used for maps that come from elsewhere than a file).
  static nlohmann::json mapJson(const TmxMap& map);
  static nlohmann::json tilesetJson(const TmxTileset& tileset);
  // Typed properties as name: value (numbers, booleans, class members nested).
  static nlohmann::json propertiesJson(const TmxPropertyList& properties);
  // Registers the .tmx and .tsx kinds with the Inspector.
  static void registerKinds();
};

}  // namespace stage
