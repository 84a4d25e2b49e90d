#pragma once
// Base64 decoding as written by property lists, TMX layers and particle files:
// the standard alphabet, '=' padding optional, white space anywhere ignored.
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class Base64 {
 public:
  // The decoded bytes, or nothing when the text holds a character outside the
  // alphabet or ends in a lone sixth of a byte.
  static std::optional<std::string> decode(std::string_view text);
};

}  // namespace stage
