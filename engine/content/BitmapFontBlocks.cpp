/*
 * Brings the text, XML and binary forms of a BMFont file to one shape: a list of blocks with a
 * tag, key and value strings and the place they came from. The first bytes choose the form. Binary
 * numbers are written back out as text under the keys the text form uses, so that one set of rules
 * can interpret them all. Malformed text tokens only warn, whereas broken XML or binary structure
 * ends the read with an error.
 */
#include "engine/content/BitmapFontBlocks.h"

#include <cstdint>
#include <cstring>

#include "engine/content/XmlDocument.h"

namespace stage {
namespace {

using Block = BitmapFontBlocks::Block;

// ============================================================================
// Text: "tag key=value key="quoted value" ..." one line at a time
// ============================================================================

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Carriage returns count as blanks, so a line ending in CR LF leaves no stray character on its
// last value.
std::string_view skipBlanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  return s.substr(i);
}

// The word at the front of s (up to a blank or '='); s moves past it.
std::string_view takeWord(std::string_view& s) {
  // The word is empty when s starts with '='. The caller must then take that sign off itself, or
  // its loop would not advance.
  size_t i = 0;
  while (i < s.size() && !isBlank(s[i]) && s[i] != '=') ++i;
  std::string_view word = s.substr(0, i);
  s.remove_prefix(i);
  return word;
}

// One line's tag and pairs; a token that is no key=value is left out with a warning.
Block splitLine(std::string_view line, const std::string& where, std::vector<std::string>* warnings) {
  Block block;
  block.where = where;
  line = skipBlanks(line);
  block.tag = std::string(takeWord(line));
  while (!(line = skipBlanks(line)).empty()) {
    std::string_view key = takeWord(line);
    // No blank may stand before the sign: in "bold =1" the key and the "=1" are left out as two
    // separate tokens.
    if (key.empty() || line.empty() || line[0] != '=') {
      std::string token(key);
      if (key.empty()) {  // "=value": the value goes with its missing key
        line.remove_prefix(1);
        token = "=" + std::string(takeWord(line));
      }
      warnings->push_back(where + ": '" + token + "' is not key=value; left out");
      continue;
    }
    line.remove_prefix(1);
    std::string_view value;
    if (!line.empty() && line[0] == '"') {
      // A quoted value may hold blanks and '='. There is no escape character, so the next quote
      // ends it.
      size_t close = line.find('"', 1);
      if (close == std::string_view::npos) {
        warnings->push_back(where + ": the quote after " + std::string(key) + "= is not closed; the rest of the line is its value");
        close = line.size();
      }
      value = line.substr(1, close - 1);
      // An unclosed quote puts close at the line's end, and the minimum keeps the step from going
      // past it.
      line.remove_prefix(std::min(close + 1, line.size()));
    } else {
      // A blank straight after '=' gives an empty value, and the pair is still kept.
      value = takeWord(line);
    }
    block.pairs.emplace_back(key, value);
  }
  return block;
}

// ============================================================================
// Binary (version 3): "BMF" 3, then blocks of type (1 byte), size (4 bytes), data
// ============================================================================

class BinaryReader {
 public:
  // Reads little-endian fields one after the other. The number readers do not check for the end,
  // so callers must ask has() first; text() and done() handle the end themselves.
  explicit BinaryReader(std::string_view data) : data_(data) {}
  bool has(size_t bytes) const { return at_ + bytes <= data_.size(); }
  unsigned u8() { return static_cast<uint8_t>(data_[at_++]); }
  unsigned u16() {
    // The low byte is read in a statement of its own, because the operands of | may be evaluated
    // in either order.
    unsigned low = u8();
    return low | (u8() << 8);
  }
  // Going through 16 bits restores the sign: 0xFFFE becomes -2.
  int s16() { return static_cast<int16_t>(u16()); }
  uint32_t u32() {
    uint32_t low = u16();
    return low | (static_cast<uint32_t>(u16()) << 16);
  }
  // A NUL-terminated string (or the rest of the data).
  std::string text() {
    size_t end = data_.find('\0', at_);
    if (end == std::string_view::npos) end = data_.size();
    std::string result(data_.substr(at_, end - at_));
    at_ = std::min(end + 1, data_.size());
    return result;
  }
  bool done() const { return at_ >= data_.size(); }

 private:
  std::string_view data_;
  size_t at_ = 0;
};

std::string bit(unsigned field, int index) { return (field >> index) & 1 ? "1" : "0"; }

Block infoBlock(BinaryReader& r) {
  Block b{"info", {}, ""};
  // The fields must be read in file order, where the face name comes last although it heads the
  // pairs; hence the separate variables.
  int size = r.s16();
  unsigned bits = r.u8();
  unsigned charset = r.u8();
  unsigned stretch = r.u16();
  unsigned aa = r.u8();
  unsigned up = r.u8(), right = r.u8(), down = r.u8(), left = r.u8();
  unsigned horizontal = r.u8(), vertical = r.u8();
  unsigned outline = r.u8();
  std::string face = r.text();
  // The flags share one byte: a value of 10, binary 1010, means bold and unicode but neither
  // italic nor smooth.
  b.pairs = {{"face", face}, {"size", std::to_string(size)}, {"bold", bit(bits, 3)}, {"italic", bit(bits, 2)},
             {"charset", std::to_string(charset)}, {"unicode", bit(bits, 1)}, {"stretchH", std::to_string(stretch)},
             {"smooth", bit(bits, 0)}, {"aa", std::to_string(aa)},
             {"padding", std::to_string(up) + "," + std::to_string(right) + "," + std::to_string(down) + "," + std::to_string(left)},
             {"spacing", std::to_string(horizontal) + "," + std::to_string(vertical)}, {"outline", std::to_string(outline)}};
  return b;
}

Block commonBlock(BinaryReader& r) {
  Block b{"common", {}, ""};
  const char* keys[] = {"lineHeight", "base", "scaleW", "scaleH", "pages"};
  // The keys stand in the order of the file's fields, so rearranging them would give values to the
  // wrong names.
  for (const char* key : keys) b.pairs.emplace_back(key, std::to_string(r.u16()));
  b.pairs.emplace_back("packed", bit(r.u8(), 7));
  for (const char* key : {"alphaChnl", "redChnl", "greenChnl", "blueChnl"}) b.pairs.emplace_back(key, std::to_string(r.u8()));
  return b;
}

// Takes 20 bytes: a four-byte id, four unsigned and three signed two-byte measures, then one byte
// each for page and channel. The offsets are signed because a glyph may start left of the pen.
Block charBlock(BinaryReader& r) {
  Block b{"char", {}, ""};
  b.pairs.emplace_back("id", std::to_string(r.u32()));
  for (const char* key : {"x", "y", "width", "height"}) b.pairs.emplace_back(key, std::to_string(r.u16()));
  for (const char* key : {"xoffset", "yoffset", "xadvance"}) b.pairs.emplace_back(key, std::to_string(r.s16()));
  b.pairs.emplace_back("page", std::to_string(r.u8()));
  b.pairs.emplace_back("chnl", std::to_string(r.u8()));
  return b;
}

Block kerningBlock(BinaryReader& r) {
  Block b{"kerning", {}, ""};
  b.pairs.emplace_back("first", std::to_string(r.u32()));
  b.pairs.emplace_back("second", std::to_string(r.u32()));
  b.pairs.emplace_back("amount", std::to_string(r.s16()));
  return b;
}

// The blocks one binary block holds; false when it is too short to read.
bool readBinaryBlock(unsigned type, std::string_view data, std::vector<Block>* blocks, std::string* error) {
  BinaryReader r(data);
  auto need = [&](size_t bytes, const char* what) {
    if (r.has(bytes)) return true;
    *error = std::string("the ") + what + " block is too short";
    return false;
  };
  switch (type) {
    case 1:
      // The 14 bytes are the fixed fields; the face name after them may have any length, even
      // none.
      if (!need(14, "info")) return false;
      blocks->push_back(infoBlock(r));
      return true;
    case 2:
      if (!need(15, "common")) return false;
      blocks->push_back(commonBlock(r));
      return true;
    case 3:
      // The data is a run of NUL-terminated file names, and a page's id is its position among
      // them.
      for (int id = 0; !r.done(); ++id) blocks->push_back({"page", {{"id", std::to_string(id)}, {"file", r.text()}}, ""});
      return true;
    case 4:
      // The count is worked out from the block's size, as it holds none of its own: 45 bytes give
      // 2 chars, with 5 bytes over.
      blocks->push_back({"chars", {{"count", std::to_string(data.size() / 20)}}, ""});
      while (r.has(20)) blocks->push_back(charBlock(r));
      return true;  // a few bytes too many are no char
    case 5:
      blocks->push_back({"kernings", {{"count", std::to_string(data.size() / 10)}}, ""});
      while (r.has(10)) blocks->push_back(kerningBlock(r));
      return true;
    default:
      return true;  // blocks of later versions
  }
}

// ============================================================================
// XML: <font><info/><common/><pages><page/></pages><chars><char/></chars>...
// ============================================================================

Block elementBlock(const XmlDocument::Element& element, int index) {
  // The name and running number serve as the place in warnings, such as "<char> 12".
  Block block{element.name(), element.attributes(), "<" + element.name() + "> " + std::to_string(index)};
  return block;
}

}  // namespace

const char* BitmapFontBlocks::formOf(std::string_view bytes) {
  if (bytes.substr(0, 3) == "BMF") return "binary";
  // The set holds blanks and the three bytes of a UTF-8 byte order mark, so either may come before
  // the '<'. Empty input counts as text.
  size_t first = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (first != std::string_view::npos && bytes[first] == '<') return "xml";
  return "text";
}

bool BitmapFontBlocks::read(std::string_view bytes, std::vector<Block>* blocks, std::vector<std::string>* warnings,
                            std::string* error) {
  // Held as a string so that the comparisons below look at the characters and not at pointers.
  std::string form = formOf(bytes);
  if (form == "binary") return readBinary(bytes, blocks, error);
  if (form == "xml") return readXml(bytes, blocks, error);
  readText(bytes, blocks, warnings);
  return true;
}

void BitmapFontBlocks::readText(std::string_view bytes, std::vector<Block>* blocks, std::vector<std::string>* warnings) {
  int lineNumber = 0;
  while (!bytes.empty()) {
    size_t end = bytes.find('\n');
    // Without a newline, end is npos and substr() takes all that is left, so the last line needs
    // no terminator.
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++lineNumber;
    Block block = splitLine(line, "line " + std::to_string(lineNumber), warnings);
    // Blank lines give no tag and are dropped, but they were counted above, so the line numbers
    // still match the file.
    if (!block.tag.empty()) blocks->push_back(std::move(block));
  }
}

bool BitmapFontBlocks::readXml(std::string_view bytes, std::vector<Block>* blocks, std::string* error) {
  XmlDocument document = XmlDocument::parse(bytes);
  if (!document || document.root().name() != "font") {
    *error = document ? "the root element is <" + document.root().name() + ">, not <font>" : document.error();
    return false;
  }
  int index = 0;
  for (const XmlDocument::Element& element : document.root().children()) {
    std::string tag = element.name();
    if (tag == "pages" || tag == "chars" || tag == "kernings") {
      // A container is flattened into its items. Those for chars and kernings come first as blocks
      // of their own because they carry the count; the one for pages is dropped and takes no
      // number.
      if (tag != "pages") blocks->push_back(elementBlock(element, ++index));
      for (const XmlDocument::Element& item : element.children()) blocks->push_back(elementBlock(item, ++index));
    } else {
      blocks->push_back(elementBlock(element, ++index));
    }
  }
  return true;
}

bool BitmapFontBlocks::readBinary(std::string_view bytes, std::vector<Block>* blocks, std::string* error) {
  // The fourth byte, right after the letters BMF, is the version.
  if (bytes.size() < 4 || bytes[3] != 3) {
    *error = bytes.size() < 4 ? "the binary header is cut short"
                              : "binary version " + std::to_string(static_cast<uint8_t>(bytes[3])) + " is not supported (3 is)";
    return false;
  }
  bytes.remove_prefix(4);
  for (int index = 1; !bytes.empty(); ++index) {
    if (bytes.size() < 5) {
      *error = "block " + std::to_string(index) + " is cut short";
      return false;
    }
    BinaryReader header(bytes);
    unsigned type = header.u8();
    uint32_t size = header.u32();
    // The size leaves out the five header bytes. Since at least five remain here, the subtraction
    // cannot wrap, however large the size claims to be.
    if (size > bytes.size() - 5) {
      *error = "block " + std::to_string(index) + " says " + std::to_string(size) + " bytes, but the file ends sooner";
      return false;
    }
    size_t first = blocks->size();
    if (!readBinaryBlock(type, bytes.substr(5, size), blocks, error)) return false;
    // The block readers leave the place empty. It is filled in here, so that everything from one
    // binary block shares its number.
    for (size_t i = first; i < blocks->size(); ++i) (*blocks)[i].where = "block " + std::to_string(index);
    bytes.remove_prefix(5 + size);
  }
  return true;
}

}  // namespace stage
