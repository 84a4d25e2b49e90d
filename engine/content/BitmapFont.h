#pragma once
// A bitmap font read from a BMFont file in any of its forms (text, XML, binary
// version 3): every field of info, common, page, char and kerning. Metrics are
// kept in points: the parser divides the file's pixel measures by the content
// scale; source rectangles stay in page pixels because texture coordinates are
// taken against the page image. Page textures are attached separately
// (loadPages), so the parser itself only needs the bytes and can be fed
// anything. What is off but drawable (a malformed token, a count that does not
// match, a char on a page that is missing) is a warning: one log line each,
// kept in warnings(); a font is refused only when it cannot be drawn at all (no
// common line or line height, no page).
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
    // The channels the glyph is in (1 blue, 2 green, 4 red, 8 alpha, 15 all).
    int channel = 15;
  };

  // The info line as the file gives it (lengths in the file's pixels).
  struct Info {
    std::string face;
    int size = 0;
    bool bold = false, italic = false, unicode = false, smooth = false;
    std::string charset;
    int stretchH = 100;
    int aa = 1;
    int padding[4] = {0, 0, 0, 0};  // up, right, down, left
    int spacing[2] = {0, 0};        // horizontal, vertical
    int outline = 0;
  };

  // The common line as the file gives it (lengths in the file's pixels).
  struct Common {
    int lineHeight = 0, base = 0, scaleW = 0, scaleH = 0, pages = 0;
    bool packed = false;
    int alphaChnl = 0, redChnl = 0, greenChnl = 0, blueChnl = 0;
  };

  // Parses BMFont text; null and one log line (naming name) when the file is damaged.
  // The result has a count of one owned by the caller.
  static BitmapFont* parse(std::string_view bytes, float contentScale, const std::string& name);
  ~BitmapFont() override;

  const std::string& name() const { return name_; }
  const std::string& face() const { return info_.face; }
  int fontSize() const { return info_.size; }
  const Info& info() const { return info_; }
  const Common& common() const { return common_; }
  // "text", "xml" or "binary".
  const std::string& form() const { return form_; }
  // The counts the chars and kernings lines declare (-1 when absent).
  int declaredChars() const { return declaredChars_; }
  int declaredKernings() const { return declaredKernings_; }
  // Every warning of the parse and of loadPages, in order.
  const std::vector<std::string>& warnings() const { return warnings_; }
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
  // cache. A page that does not load is a warning, and the glyphs on it draw
  // nothing; returns how many pages loaded.
  size_t loadPages(const std::string& directory);
  // The page's texture, or null before loadPages or for a page out of range.
  Texture* pageTexture(int page) const;
  // Logs that the font lacks id, once per font and character.
  void reportMissingGlyph(uint32_t id);

 private:
  class Reader;
  BitmapFont();

  void warn(const std::string& what);

  std::string name_;
  std::string form_ = "text";
  Info info_;
  Common common_;
  int declaredChars_ = -1;
  int declaredKernings_ = -1;
  std::vector<std::string> warnings_;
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
