#include "engine/content/BitmapFontInspector.h"

#include <algorithm>

#include "engine/content/BitmapFont.h"
#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Inspector.h"

namespace stage {
namespace {

using nlohmann::json;

json glyphJson(const BitmapFont::Glyph& g) {
  return {{"id", g.id},           {"x", g.x},           {"y", g.y},
          {"pixelWidth", g.pixelWidth}, {"pixelHeight", g.pixelHeight}, {"width", g.width},
          {"height", g.height},   {"xOffset", g.xOffset}, {"yOffset", g.yOffset},
          {"xAdvance", g.xAdvance}, {"page", g.page}};
}

// Pages with their images' sizes; nothing when one does not decode.
std::optional<json> pagesJson(const BitmapFont& font, const std::string& path) {
  json pages = json::array();
  for (size_t i = 0; i < font.pageFiles().size(); ++i) {
    std::string file = Files::directoryOf(path) + font.pageFiles()[i];
    std::optional<DecodedImage> image = ImageDecoder::load(file);
    if (!image) return std::nullopt;
    pages.push_back({{"id", i}, {"file", font.pageFiles()[i]}, {"pixels", {{"width", image->width}, {"height", image->height}}}});
  }
  return pages;
}

std::optional<json> inspectFont(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return std::nullopt;
  Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(*text, Files::shared().contentScale(), path));
  if (!font) return std::nullopt;
  std::optional<json> pages = pagesJson(*font, path);
  if (!pages) return std::nullopt;
  std::vector<const BitmapFont::Glyph*> glyphs;
  for (const auto& [id, glyph] : font->glyphs()) glyphs.push_back(&glyph);
  std::sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->id < b->id; });
  json glyphList = json::array();
  for (const BitmapFont::Glyph* g : glyphs) glyphList.push_back(glyphJson(*g));
  std::vector<std::pair<uint64_t, float>> pairs(font->kernings().begin(), font->kernings().end());
  std::sort(pairs.begin(), pairs.end());
  json kernings = json::array();
  for (const auto& [key, amount] : pairs) kernings.push_back({{"first", key >> 32}, {"second", key & 0xFFFFFFFFu}, {"amount", amount}});
  return json{{"kind", "bitmapFont"}, {"face", font->face()}, {"size", font->fontSize()},
              {"lineHeight", font->lineHeight()}, {"base", font->base()}, {"contentScale", font->contentScale()},
              {"pages", std::move(*pages)}, {"glyphs", std::move(glyphList)}, {"kernings", std::move(kernings)}};
}

}  // namespace

void BitmapFontInspector::registerKind() { Inspector::registerKind({".fnt", {}, inspectFont}); }

}  // namespace stage
