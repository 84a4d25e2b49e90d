#pragma once
// Finds the damage a sound decoder plays through without a word: an Ogg file
// cut short (its last page lost or half there) or with a page that fails its
// checksum. Other formats are left to the decoder. Thread-safe (no state).
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class SoundFileCheck {
 public:
  // What is wrong with the file's bytes, or nothing when they look whole.
  static std::optional<std::string> faultOf(std::string_view bytes);
};

}  // namespace stage
