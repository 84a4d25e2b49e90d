/*
 * Builds a font from the tagged blocks that BitmapFontBlocks draws from the file's bytes. A reader
 * takes them in file order, stores their fields, divides the metrics by the content scale and
 * turns doubtful entries into warnings; a closing check then decides whether the font can be
 * drawn. Page images are a separate, later step, so glyph and kerning lookups work without
 * textures.
 */
#include "engine/content/BitmapFont.h"

#include <charconv>
#include <cmath>

#include "engine/content/BitmapFontBlocks.h"
#include "engine/content/Files.h"
#include "engine/content/Textures.h"
#include "engine/core/Log.h"
#include "engine/platform/Texture.h"
#include "engine/core/Utf8.h"

namespace stage {

// ============================================================================
// Reader: the blocks of any form, one at a time
// ============================================================================

class BitmapFont::Reader {
 public:
  // Writes straight into the font's private fields, so the font must outlive the reader. The scale
  // divides the metrics and must not be zero, which parse() sees to.
  Reader(BitmapFont& font, float scale) : font_(font), scale_(scale) {}

  // Reads every block; false (with error() set) when the font cannot be drawn.
  bool readAll(const std::vector<BitmapFontBlocks::Block>& blocks);
  const std::string& error() const { return error_; }

 private:
  using Block = BitmapFontBlocks::Block;

  void readBlock(const Block& block);
  const std::string* find(std::string_view key) const;
  // The number under key into out; a malformed one is a warning and leaves out unchanged.
  bool number(std::string_view key, int& out, bool required = false);
  bool flag(std::string_view key, bool& out);
  // "a,b,c" into count numbers.
  void numbers(std::string_view key, int* out, int count);
  void readInfo();
  void readCommon();
  void readPage();
  void readChar();
  void readKerning();
  bool finish();
  void warn(const std::string& what) { font_.warn(block_->where + ": " + what); }

  BitmapFont& font_;
  float scale_;
  // Points into the list given to readAll(). find() and warn() use it unchecked, so they need a
  // current block; finish() warns through the font instead.
  const Block* block_ = nullptr;
  bool haveCommon_ = false;
  int charsRead_ = 0;
  int kerningsRead_ = 0;
  std::string error_;
};

namespace {

// Bounds the page ids, so that a wild one cannot make readPage() grow the file list without limit.
constexpr int kMaxPages = 256;

}  // namespace

bool BitmapFont::Reader::readAll(const std::vector<BitmapFontBlocks::Block>& blocks) {
  for (const Block& block : blocks) {
    block_ = &block;
    readBlock(block);
  }
  return finish();
}

// Other tags are passed over without a warning. The two count lines only record what the file
// declares, for finish() to compare with what was read.
void BitmapFont::Reader::readBlock(const Block& block) {
  if (block.tag == "info") return readInfo();
  if (block.tag == "common") return readCommon();
  if (block.tag == "page") return readPage();
  if (block.tag == "char") return readChar();
  if (block.tag == "kerning") return readKerning();
  if (block.tag == "chars") number("count", font_.declaredChars_);
  if (block.tag == "kernings") number("count", font_.declaredKernings_);
}

const std::string* BitmapFont::Reader::find(std::string_view key) const {
  // When a key is repeated, its first value wins.
  for (const auto& [k, v] : block_->pairs)
    if (k == key) return &v;
  return nullptr;
}

// The result tells the caller whether to go on: an optional value that is absent or malformed
// still gives true and keeps the default in out, while a required one gives false.
bool BitmapFont::Reader::number(std::string_view key, int& out, bool required) {
  const std::string* text = find(key);
  if (!text) {
    if (required) warn(block_->tag + " without " + std::string(key) + "; left out");
    return !required;
  }
  int value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars stops at the first character it cannot use, so without the second test 12px would
  // pass as 12.
  if (ec != std::errc() || end != text->data() + text->size()) {
    warn("'" + *text + "' is no number for " + std::string(key) + "; left out");
    return !required;
  }
  out = value;
  return true;
}

bool BitmapFont::Reader::flag(std::string_view key, bool& out) {
  // Starting from the present value keeps the default when the key is absent or malformed; any
  // number but zero means true.
  int value = out ? 1 : 0;
  bool ok = number(key, value);
  out = value != 0;
  return ok;
}

void BitmapFont::Reader::numbers(std::string_view key, int* out, int count) {
  const std::string* text = find(key);
  if (!text) return;
  std::string_view rest = *text;
  for (int i = 0; i < count; ++i) {
    // Numbers are stored as they are read: for 1,2,x,4 the first two are already in out when the
    // warning comes, and the other two keep their defaults.
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out[i]);
    bool last = i == count - 1;
    // A comma must follow each number but the last, which must end the text, so both too few and
    // too many numbers are caught.
    if (ec != std::errc() || (last ? end != rest.data() + rest.size() : (end == rest.data() + rest.size() || *end != ','))) {
      warn("'" + *text + "' is not " + std::to_string(count) + " numbers for " + std::string(key));
      return;
    }
    rest.remove_prefix(end - rest.data() + (last ? 0 : 1));
  }
}

void BitmapFont::Reader::readInfo() {
  Info& info = font_.info_;
  if (const std::string* face = find("face")) info.face = *face;
  if (const std::string* charset = find("charset")) info.charset = *charset;
  number("size", info.size);  // negative in some writers: "match the char height"
  flag("bold", info.bold), flag("italic", info.italic), flag("unicode", info.unicode), flag("smooth", info.smooth);
  number("stretchH", info.stretchH), number("aa", info.aa), number("outline", info.outline);
  numbers("padding", info.padding, 4);
  numbers("spacing", info.spacing, 2);
}

void BitmapFont::Reader::readCommon() {
  Common& common = font_.common_;
  number("lineHeight", common.lineHeight), number("base", common.base);
  number("scaleW", common.scaleW), number("scaleH", common.scaleH), number("pages", common.pages);
  flag("packed", common.packed);
  number("alphaChnl", common.alphaChnl), number("redChnl", common.redChnl);
  number("greenChnl", common.greenChnl), number("blueChnl", common.blueChnl);
  // Set even when fields were missing or malformed; finish() checks the line height by itself.
  haveCommon_ = true;
}

void BitmapFont::Reader::readPage() {
  int id = 0;
  if (!number("id", id, true)) return;
  const std::string* file = find("file");
  if (id < 0 || id >= kMaxPages || !file || file->empty()) {
    warn(!file || file->empty() ? "page without a file; left out" : "page id out of range; left out");
    return;
  }
  std::vector<std::string>& files = font_.pageFiles_;
  // The list is indexed by page id, so pages may come in any order. Ids 0 and 2 alone give three
  // entries with an empty one between them, which finish() reports.
  if (files.size() <= static_cast<size_t>(id)) files.resize(id + 1);
  files[id] = *file;
}

void BitmapFont::Reader::readChar() {
  int id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, page = 0, channel = 15;
  // Only the id is required. Other missing fields stay zero, apart from the channel, which starts
  // as all channels.
  if (!number("id", id, true)) return;
  number("x", x), number("y", y), number("width", w), number("height", h), number("xoffset", xo);
  number("yoffset", yo), number("xadvance", adv), number("page", page), number("chnl", channel);
  // Counted before the range check, so that a char left out below does not cause a count mismatch
  // as well.
  ++charsRead_;
  // The page is held only against the fixed limit here, since page blocks may still follow;
  // finish() compares it with the pages found.
  if (id < 0 || x < 0 || y < 0 || w < 0 || h < 0 || page < 0 || page >= kMaxPages) {
    warn("char " + std::to_string(id) + " has a negative id or rectangle or a page out of range; left out");
    return;
  }
  Glyph g;
  g.id = static_cast<uint32_t>(id);
  g.x = x, g.y = y, g.pixelWidth = w, g.pixelHeight = h;
  // With a scale of 2, a glyph 32 pixels wide is drawn 16 points wide, while its source rectangle
  // keeps the 32.
  g.width = w / scale_, g.height = h / scale_;
  g.xOffset = xo / scale_, g.yOffset = yo / scale_, g.xAdvance = adv / scale_;
  g.page = page;
  g.channel = channel;
  // A later char with the same id replaces the earlier one.
  font_.glyphs_[g.id] = g;
}

void BitmapFont::Reader::readKerning() {
  int first = 0, second = 0, amount = 0;
  if (!number("first", first, true) || !number("second", second, true)) return;
  number("amount", amount);
  ++kerningsRead_;
  if (first < 0 || second < 0) {
    warn("kerning with a negative id; left out");
    return;
  }
  // The order of the two counts: 65 then 86 has another key than 86 then 65. Negative ids are gone
  // by now, so the conversion to unsigned keeps their values.
  font_.kernings_[pairKey(first, second)] = amount / scale_;
}

// The whole file: what cannot be drawn fails, what is only off warns.
bool BitmapFont::Reader::finish() {
  // The comma operator stores the message and then yields false as the result.
  if (!haveCommon_) return error_ = "no common line", false;
  if (font_.common_.lineHeight <= 0) return error_ = "no positive lineHeight", false;
  font_.lineHeight_ = font_.common_.lineHeight / scale_;
  font_.base_ = font_.common_.base / scale_;
  std::vector<std::string>& files = font_.pageFiles_;
  if (files.empty()) return error_ = "no page", false;
  for (size_t i = 0; i < files.size(); ++i)
    if (files[i].empty()) font_.warn("page " + std::to_string(i) + " has no file; its glyphs draw nothing");
  // A negative count means that none was declared, so there is nothing to compare.
  if (font_.declaredChars_ >= 0 && font_.declaredChars_ != charsRead_)
    font_.warn("chars count=" + std::to_string(font_.declaredChars_) + " but " + std::to_string(charsRead_) + " chars were read");
  if (font_.declaredKernings_ >= 0 && font_.declaredKernings_ != kerningsRead_)
    font_.warn("kernings count=" + std::to_string(font_.declaredKernings_) + " but " + std::to_string(kerningsRead_) + " were read");
  if (font_.common_.pages > 0 && static_cast<size_t>(font_.common_.pages) != files.size())
    font_.warn("common pages=" + std::to_string(font_.common_.pages) + " but " + std::to_string(files.size()) + " pages are listed");
  // These glyphs stay in the font, so their advance is still available to a caller. The check has
  // to wait until all pages are known.
  for (const auto& [id, g] : font_.glyphs_)
    if (static_cast<size_t>(g.page) >= files.size())
      font_.warn("char " + std::to_string(id) + " is on page " + std::to_string(g.page) + ", which the font lacks; it draws nothing");
  return true;
}

// ============================================================================
// BitmapFont
// ============================================================================

BitmapFont* BitmapFont::parse(std::string_view bytes, float contentScale, const std::string& name) {
  auto* font = new BitmapFont();
  font->name_ = name;
  font->form_ = BitmapFontBlocks::formOf(bytes);
  // Zero, negative, infinite and NaN scales become 1, because the metrics are divided by this
  // value.
  font->contentScale_ = contentScale > 0 && std::isfinite(contentScale) ? contentScale : 1;
  std::vector<BitmapFontBlocks::Block> blocks;
  std::vector<std::string> tokenWarnings;
  std::string error;
  if (BitmapFontBlocks::read(bytes, &blocks, &tokenWarnings, &error)) {
    // Token warnings are passed on only after a successful read; a failed one gives just the error
    // line.
    for (const std::string& warning : tokenWarnings) font->warn(warning);
    Reader reader(*font, font->contentScale_);
    if (reader.readAll(blocks)) return font;
    error = reader.error();
  }
  Log::format("BitmapFont::parse,error,%s: %s", name.c_str(), error.c_str());
  font->release();
  return nullptr;
}

void BitmapFont::warn(const std::string& what) {
  warnings_.push_back(what);
  Log::format("BitmapFont::parse,warning,%s: %s", name_.c_str(), what.c_str());
}

BitmapFont::BitmapFont() = default;
BitmapFont::~BitmapFont() = default;

// The pointer reaches into the font's own map, which is filled only during parsing, so it is good
// for as long as the font lives.
const BitmapFont::Glyph* BitmapFont::glyph(uint32_t id) const {
  auto it = glyphs_.find(id);
  return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
  if (kernings_.empty()) return 0;
  auto it = kernings_.find(pairKey(first, second));
  return it == kernings_.end() ? 0 : it->second;
}

size_t BitmapFont::loadPages(const std::string& directory) {
  pageTextures_.clear();
  size_t loaded = 0;
  for (const std::string& file : pageFiles_) {
    // The directory is put in front unchanged, so it must bring its own trailing separator.
    std::string path = directory + file;
    // A missing file is only a warning; a damaged one is also the cache's error line.
    Texture* texture = file.empty() || !Files::shared().exists(path) ? nullptr : Textures::shared().addImage(path);
    if (!texture && !file.empty()) warn("page image " + file + " does not load; its glyphs draw nothing");
    // A null is stored as well, which keeps each texture's index equal to its page id.
    pageTextures_.emplace_back(texture);
    loaded += texture ? 1 : 0;
  }
  return loaded;
}

Texture* BitmapFont::pageTexture(int page) const {
  return page >= 0 && static_cast<size_t>(page) < pageTextures_.size() ? pageTextures_[page].get() : nullptr;
}

void BitmapFont::reportMissingGlyph(uint32_t id) {
  // insert() tells whether the id was new, so one call both looks it up and records it.
  if (!reportedMissing_.insert(id).second) return;
  std::string text;
  Utf8::append(text, id);
  Log::format("BitmapFont::glyph,error,%s lacks U+%04X \"%s\"", name_.c_str(), id, text.c_str());
}

}  // namespace stage
