#include "engine/content/BitmapFonts.h"

#include "engine/content/Files.h"

namespace stage {

BitmapFonts& BitmapFonts::shared() {
  static BitmapFonts instance;
  return instance;
}

BitmapFont* BitmapFonts::get(const std::string& path) {
  auto it = fonts_.find(path);
  if (it == fonts_.end()) it = fonts_.emplace(path, load(path)).first;  // a failure is kept too: told once
  return it->second.get();
}

Ref<BitmapFont> BitmapFonts::load(const std::string& path) {
  Files& files = Files::shared();
  std::optional<std::string> text = files.readText(path);
  if (!text) return {};
  Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(*text, files.contentScale(), path));
  if (!font) return {};
  font->loadPages(Files::directoryOf(path));
  return font;
}

}  // namespace stage
