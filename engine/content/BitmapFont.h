#pragma once
// A bitmap font read from the BMFont text format (info, common, page, chars,
// char, kernings and kerning lines). Metrics are kept in points: the parser
// divides the file's pixel measures by the content scale; source rectangles stay
// in page pixels because texture coordinates are taken against the page image.
// Page textures are attached separately (loadPages), so the parser itself only
// needs the bytes and can be fed anything.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"

namespace stage {

class Texture;

class BitmapFont : public RefCounted {
 public:
  struct Glyph {
    uint32_t id = 0;
    // Source rectangle in the page's pixels, origin at the image's top-left corner.
    int x = 0, y = 0, pixelWidth = 0, pixelHeight = 0;
    // Points: the drawn size, the offset from the pen to the glyph's top-left
    // corner (y measured down from the line's top) and the pen advance.
    float width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };

  // Parses BMFont text; null and one log line (naming name) when the file is damaged.
  // The result has a count of one owned by the caller.
  static BitmapFont* parse(std::string_view bytes, float contentScale, const std::string& name);
  ~BitmapFont() override;

  const std::string& name() const { return name_; }
  const std::string& face() const { return face_; }
  int fontSize() const { return fontSize_; }
  float lineHeight() const { return lineHeight_; }
  float base() const { return base_; }
  float contentScale() const { return contentScale_; }
  const std::vector<std::string>& pageFiles() const { return pageFiles_; }
  // The glyph for code point id, or null when the font lacks it.
  const Glyph* glyph(uint32_t id) const;
  // The pen adjustment in points between first and second (0 when no pair is listed).
  float kerning(uint32_t first, uint32_t second) const;
  const std::unordered_map<uint32_t, Glyph>& glyphs() const { return glyphs_; }
  // Kerning pairs keyed by pairKey(first, second), amounts in points.
  const std::unordered_map<uint64_t, float>& kernings() const { return kernings_; }
  static constexpr uint64_t pairKey(uint32_t first, uint32_t second) { return (uint64_t{first} << 32) | second; }

  // Loads every page image (file names relative to directory) through the texture
  // cache; false (the cache logs the one line) when one does not load.
  bool loadPages(const std::string& directory);
  // The page's texture, or null before loadPages or for a page out of range.
  Texture* pageTexture(int page) const;
  // Logs that the font lacks id, once per font and character.
  void reportMissingGlyph(uint32_t id);

 private:
  class Reader;
  BitmapFont();

  std::string name_;
  std::string face_;
  int fontSize_ = 0;
  float lineHeight_ = 0;
  float base_ = 0;
  float contentScale_ = 1;
  std::vector<std::string> pageFiles_;
  std::vector<Ref<Texture>> pageTextures_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kernings_;
  std::unordered_set<uint32_t> reportedMissing_;
};

}  // namespace stage
