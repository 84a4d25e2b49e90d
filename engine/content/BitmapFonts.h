#pragma once
// The bitmap-font cache: each .fnt file is read, parsed and given its page
// textures once per process; labels share the result. Main thread only.
#include <string>
#include <unordered_map>

#include "engine/content/BitmapFont.h"
#include "engine/core/Ref.h"

namespace stage {

class BitmapFonts {
 public:
  static BitmapFonts& shared();

  // The font at path (relative to the asset root) with its pages loaded, or null
  // and one log line when the file is missing or damaged. A page image that does
  // not load is a warning: the glyphs on it draw nothing.
  // A file that failed is tried again on the next call.
  BitmapFont* get(const std::string& path);
  // Drops every cached font (labels keep theirs alive).
  void clear() { fonts_.clear(); }

 private:
  std::unordered_map<std::string, Ref<BitmapFont>> fonts_;
};

}  // namespace stage
