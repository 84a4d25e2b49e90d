/*
 * Builds the JSON report for one bitmap font. inspectFont reads and parses the file at the asset
 * tree's content scale, loads the page textures, then sorts the glyphs and kernings so that the
 * report does not depend on the order the font keeps them in. The small helpers turn the font's
 * records into JSON and divide the measures held in pixels by the scale. A file that cannot be
 * read or parsed gives no report.
 */
#include "engine/content/BitmapFontInspector.h"

#include <algorithm>

#include "engine/content/BitmapFont.h"
#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Inspector.h"

namespace stage {
namespace {

using nlohmann::json;

// Glyphs in points, like every other length the inspector prints; the source
// rectangle's page pixels are the same numbers times the content scale.
json glyphJson(const BitmapFont::Glyph& g, float scale) {
  // Just x and y are divided here; the other measures go out as the glyph holds them. At scale 2 a
  // glyph with x 64 and width 10 prints x 32 and width 10.
  return {{"id", g.id},          {"x", g.x / scale},         {"y", g.y / scale},         {"width", g.width},
          {"height", g.height},  {"xOffset", g.xOffset},     {"yOffset", g.yOffset},     {"xAdvance", g.xAdvance},
          {"page", g.page},      {"channel", g.channel}};
}

json infoJson(const BitmapFont::Info& i, float scale) {
  // Size, padding, spacing and outline are lengths and are divided: a padding of 4 prints as 2 at
  // scale 2. The flags, stretchH and aa are not lengths and stay as read.
  return {{"face", i.face}, {"size", i.size / scale}, {"bold", i.bold}, {"italic", i.italic}, {"charset", i.charset},
          {"unicode", i.unicode}, {"stretchH", i.stretchH}, {"smooth", i.smooth}, {"aa", i.aa},
          {"padding", {i.padding[0] / scale, i.padding[1] / scale, i.padding[2] / scale, i.padding[3] / scale}},
          {"spacing", {i.spacing[0] / scale, i.spacing[1] / scale}}, {"outline", i.outline / scale}};
}

json commonJson(const BitmapFont::Common& c, float scale) {
  // The page count, the packed flag and the channel codes are no measures, so the scale leaves
  // them alone.
  return {{"lineHeight", c.lineHeight / scale}, {"base", c.base / scale}, {"scaleW", c.scaleW / scale},
          {"scaleH", c.scaleH / scale}, {"pages", c.pages}, {"packed", c.packed}, {"alphaChnl", c.alphaChnl},
          {"redChnl", c.redChnl}, {"greenChnl", c.greenChnl}, {"blueChnl", c.blueChnl}};
}

// Pages with their images' sizes (null for an image that does not decode; the
// font has a warning for it).
json pagesJson(const BitmapFont& font, const std::string& path) {
  json pages = json::array();
  for (size_t i = 0; i < font.pageFiles().size(); ++i) {
    const std::string& file = font.pageFiles()[i];
    std::string full = Files::directoryOf(path) + file;
    // An empty name would leave just the directory, and load() logs a line for a file it cannot
    // read, so both cases are settled before it is called.
    std::optional<DecodedImage> image = file.empty() || !Files::shared().exists(full) ? std::nullopt : ImageDecoder::load(full);
    json pixels = image ? json{{"width", image->width}, {"height", image->height}} : json(nullptr);
    pages.push_back({{"id", i}, {"file", file}, {"pixels", std::move(pixels)}});
  }
  return pages;
}

std::optional<json> inspectFont(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return std::nullopt;
  Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(*text, Files::shared().contentScale(), path));
  if (!font) return std::nullopt;
  font->loadPages(Files::directoryOf(path));
  float scale = font->contentScale();
  std::vector<const BitmapFont::Glyph*> glyphs;
  for (const auto& [id, glyph] : font->glyphs()) glyphs.push_back(&glyph);
  // The pointers lead into the font's own glyph table, which the font reference above keeps alive
  // until the report is built.
  std::sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->id < b->id; });
  json glyphList = json::array();
  for (const BitmapFont::Glyph* g : glyphs) glyphList.push_back(glyphJson(*g, scale));
  // A key holds the first character in its upper 32 bits and the second in its lower 32, so
  // sorting by key orders by first, then second. The pair 65, 86 is stored as 65 * 2^32 + 86 and
  // is split again below.
  std::vector<std::pair<uint64_t, float>> pairs(font->kernings().begin(), font->kernings().end());
  std::sort(pairs.begin(), pairs.end());
  json kernings = json::array();
  for (const auto& [key, amount] : pairs) kernings.push_back({{"first", key >> 32}, {"second", key & 0xFFFFFFFFu}, {"amount", amount}});
  return json{{"kind", "bitmapFont"}, {"form", font->form()}, {"face", font->face()}, {"size", font->fontSize()},
              {"lineHeight", font->lineHeight()}, {"base", font->base()}, {"contentScale", scale},
              {"info", infoJson(font->info(), scale)}, {"common", commonJson(font->common(), scale)},
              {"declaredChars", font->declaredChars()}, {"declaredKernings", font->declaredKernings()},
              {"pages", pagesJson(*font, path)}, {"glyphs", std::move(glyphList)}, {"kernings", std::move(kernings)}};
}

}  // namespace

void BitmapFontInspector::registerKind() { Inspector::registerKind({".fnt", {}, inspectFont}, "bmfont"); }

}  // namespace stage
