#include "engine/content/BitmapFont.h"

#include <charconv>
#include <cmath>

#include "engine/content/Textures.h"
#include "engine/core/Log.h"
#include "engine/platform/Texture.h"
#include "engine/core/Utf8.h"

namespace stage {

// ============================================================================
// Reader: one line of "tag key=value key="quoted value" ..." at a time.
// ============================================================================

class BitmapFont::Reader {
 public:
  Reader(BitmapFont& font, float scale) : font_(font), scale_(scale) {}

  // Reads every line; false (with error() set) at the first damaged one.
  bool readAll(std::string_view bytes);
  const std::string& error() const { return error_; }

 private:
  using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;

  bool readLine(std::string_view line);
  bool split(std::string_view line, std::string_view& tag, Pairs& pairs);
  bool number(const Pairs& pairs, std::string_view key, int& out, bool required = false);
  bool readInfo(const Pairs& pairs);
  bool readCommon(const Pairs& pairs);
  bool readPage(const Pairs& pairs);
  bool readChar(const Pairs& pairs);
  bool readKerning(const Pairs& pairs);
  bool checkPages();
  bool fail(std::string what);

  BitmapFont& font_;
  float scale_;
  int lineNumber_ = 0;
  bool haveCommon_ = false;
  std::string error_;
};

namespace {

constexpr int kMaxPages = 256;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view skipBlanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  return s.substr(i);
}

// The word at the front of s (up to a blank or '='); s moves past it.
std::string_view takeWord(std::string_view& s) {
  size_t i = 0;
  while (i < s.size() && !isBlank(s[i]) && s[i] != '=') ++i;
  std::string_view word = s.substr(0, i);
  s.remove_prefix(i);
  return word;
}

}  // namespace

bool BitmapFont::Reader::fail(std::string what) {
  error_ = lineNumber_ > 0 ? "line " + std::to_string(lineNumber_) + ": " + what : what;
  return false;
}

bool BitmapFont::Reader::readAll(std::string_view bytes) {
  while (!bytes.empty()) {
    size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++lineNumber_;
    if (!readLine(line)) return false;
  }
  lineNumber_ = 0;  // what follows checks the whole file
  if (!haveCommon_) return fail("no common line");
  return checkPages();
}

bool BitmapFont::Reader::split(std::string_view line, std::string_view& tag, Pairs& pairs) {
  line = skipBlanks(line);
  tag = takeWord(line);
  while (!(line = skipBlanks(line)).empty()) {
    std::string_view key = takeWord(line);
    if (key.empty() || line.empty() || line[0] != '=') return fail("expected key=value");
    line.remove_prefix(1);
    std::string_view value;
    if (!line.empty() && line[0] == '"') {
      size_t close = line.find('"', 1);
      if (close == std::string_view::npos) return fail("unterminated quote");
      value = line.substr(1, close - 1);
      line.remove_prefix(close + 1);
    } else {
      value = takeWord(line);
    }
    pairs.emplace_back(key, value);
  }
  return true;
}

bool BitmapFont::Reader::readLine(std::string_view line) {
  std::string_view tag;
  Pairs pairs;
  if (!split(line, tag, pairs)) return false;
  if (tag == "info") return readInfo(pairs);
  if (tag == "common") return readCommon(pairs);
  if (tag == "page") return readPage(pairs);
  if (tag == "char") return readChar(pairs);
  if (tag == "kerning") return readKerning(pairs);
  return true;  // "chars", "kernings" (counts only) and tags of newer writers
}

bool BitmapFont::Reader::number(const Pairs& pairs, std::string_view key, int& out, bool required) {
  for (const auto& [k, v] : pairs) {
    if (k != key) continue;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size()) return fail("bad number for " + std::string(key));
    return true;
  }
  return required ? fail("missing " + std::string(key)) : true;
}

bool BitmapFont::Reader::readInfo(const Pairs& pairs) {
  for (const auto& [k, v] : pairs)
    if (k == "face") font_.face_ = std::string(v);
  int size = 0;
  if (!number(pairs, "size", size)) return false;
  font_.fontSize_ = size;  // negative in some writers: "match the char height"
  return true;
}

bool BitmapFont::Reader::readCommon(const Pairs& pairs) {
  int lineHeight = 0, base = 0;
  if (!number(pairs, "lineHeight", lineHeight, true) || !number(pairs, "base", base)) return false;
  if (lineHeight <= 0) return fail("lineHeight must be positive");
  font_.lineHeight_ = lineHeight / scale_;
  font_.base_ = base / scale_;
  haveCommon_ = true;
  return true;
}

bool BitmapFont::Reader::readPage(const Pairs& pairs) {
  int id = 0;
  if (!number(pairs, "id", id, true)) return false;
  if (id < 0 || id >= kMaxPages) return fail("page id out of range");
  std::string file;
  for (const auto& [k, v] : pairs)
    if (k == "file") file = std::string(v);
  if (file.empty()) return fail("page without a file");
  if (font_.pageFiles_.size() <= static_cast<size_t>(id)) font_.pageFiles_.resize(id + 1);
  font_.pageFiles_[id] = file;
  return true;
}

bool BitmapFont::Reader::readChar(const Pairs& pairs) {
  int id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, page = 0;
  if (!number(pairs, "id", id, true) || !number(pairs, "x", x) || !number(pairs, "y", y) ||
      !number(pairs, "width", w) || !number(pairs, "height", h) || !number(pairs, "xoffset", xo) ||
      !number(pairs, "yoffset", yo) || !number(pairs, "xadvance", adv) || !number(pairs, "page", page))
    return false;
  if (id < 0 || x < 0 || y < 0 || w < 0 || h < 0) return fail("negative char id or rectangle");
  if (page < 0 || page >= kMaxPages) return fail("char page out of range");
  Glyph g;
  g.id = static_cast<uint32_t>(id);
  g.x = x, g.y = y, g.pixelWidth = w, g.pixelHeight = h;
  g.width = w / scale_, g.height = h / scale_;
  g.xOffset = xo / scale_, g.yOffset = yo / scale_, g.xAdvance = adv / scale_;
  g.page = page;
  font_.glyphs_[g.id] = g;
  return true;
}

bool BitmapFont::Reader::readKerning(const Pairs& pairs) {
  int first = 0, second = 0, amount = 0;
  if (!number(pairs, "first", first, true) || !number(pairs, "second", second, true) ||
      !number(pairs, "amount", amount))
    return false;
  if (first < 0 || second < 0) return fail("negative kerning id");
  font_.kernings_[pairKey(first, second)] = amount / scale_;
  return true;
}

bool BitmapFont::Reader::checkPages() {
  if (font_.pageFiles_.empty()) return fail("no page");
  for (size_t i = 0; i < font_.pageFiles_.size(); ++i)
    if (font_.pageFiles_[i].empty()) return fail("page " + std::to_string(i) + " has no file");
  for (const auto& [id, g] : font_.glyphs_)
    if (static_cast<size_t>(g.page) >= font_.pageFiles_.size())
      return fail("char " + std::to_string(id) + " on a missing page");
  return true;
}

// ============================================================================
// BitmapFont
// ============================================================================

BitmapFont* BitmapFont::parse(std::string_view bytes, float contentScale, const std::string& name) {
  auto* font = new BitmapFont();
  font->name_ = name;
  font->contentScale_ = contentScale > 0 && std::isfinite(contentScale) ? contentScale : 1;
  Reader reader(*font, font->contentScale_);
  if (reader.readAll(bytes)) return font;
  Log::format("BitmapFont::parse,error,%s: %s", name.c_str(), reader.error().c_str());
  font->release();
  return nullptr;
}

BitmapFont::BitmapFont() = default;
BitmapFont::~BitmapFont() = default;

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t id) const {
  auto it = glyphs_.find(id);
  return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
  if (kernings_.empty()) return 0;
  auto it = kernings_.find(pairKey(first, second));
  return it == kernings_.end() ? 0 : it->second;
}

bool BitmapFont::loadPages(const std::string& directory) {
  pageTextures_.clear();
  for (const std::string& file : pageFiles_) {
    Texture* texture = Textures::shared().addImage(directory + file);
    if (!texture) {  // the cache has logged which image failed
      pageTextures_.clear();
      return false;
    }
    pageTextures_.emplace_back(texture);
  }
  return true;
}

Texture* BitmapFont::pageTexture(int page) const {
  return page >= 0 && static_cast<size_t>(page) < pageTextures_.size() ? pageTextures_[page].get() : nullptr;
}

void BitmapFont::reportMissingGlyph(uint32_t id) {
  if (!reportedMissing_.insert(id).second) return;
  std::string text;
  Utf8::append(text, id);
  Log::format("BitmapFont::glyph,error,%s lacks U+%04X \"%s\"", name_.c_str(), id, text.c_str());
}

}  // namespace stage
