/*
 * Keeps loaded fonts by path, so a repeated request skips reading, parsing and page loading.
 */
#include "engine/content/BitmapFonts.h"

#include "engine/content/Files.h"

namespace stage {

BitmapFonts& BitmapFonts::shared() {
  static BitmapFonts instance;
  return instance;
}

BitmapFont* BitmapFonts::get(const std::string& path) {
  auto it = fonts_.find(path);
  if (it != fonts_.end()) return it->second.get();
  Files& files = Files::shared();
  std::optional<std::string> text = files.readText(path);
  if (!text) return nullptr;
  Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(*text, files.contentScale(), path));
  if (!font) return nullptr;
  font->loadPages(Files::directoryOf(path));
  // The key is the path as given: two spellings of one file make two entries.
  return fonts_.emplace(path, font).first->second.get();
}

}  // namespace stage
