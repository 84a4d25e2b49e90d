#pragma once
// XML property lists (the <plist> format sheet and particle tools write) read
// into a PlistValue tree: dict, array, string, integer, real, true, false, date
// and data (base64, decoded). A damaged list gives nothing and one log line.
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/PlistValue.h"

namespace stage {

class Plist {
 public:
  // The top value of the list in bytes, or nothing (one log line naming source).
  static std::optional<PlistValue> parse(std::string_view bytes, const std::string& source = "memory");
  // Reads the file through Files (relative to the asset root) and parses it.
  static std::optional<PlistValue> load(const std::string& path);
};

}  // namespace stage
