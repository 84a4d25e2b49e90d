#pragma once
// The inspector kinds of this module: sprite sheets, plain property lists and
// images, each read by the loader the game uses.
#include <nlohmann/json.hpp>

#include "engine/content/PlistValue.h"

namespace stage {

class ContentInspectors {
 public:
  // Registers .plist (plain lists, then sheets), .png, .jpg, .jpeg.
  static void registerAll();
  // A property-list value as JSON (data as its byte count and base64-free text).
  static nlohmann::json plistToJson(const PlistValue& value);
};

}  // namespace stage
