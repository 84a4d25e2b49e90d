#pragma once
// The three forms a BMFont file comes in (text, XML, binary version 3) turned
// into one: a list of blocks, each a tag ("info", "common", "page", "chars",
// "char", "kernings", "kerning") with its key=value pairs as the text form names
// them. BitmapFont reads the blocks whatever the form. A malformed token is left
// out with a warning; the rest of its line or block still counts.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class BitmapFontBlocks {
 public:
  struct Block {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> pairs;
    // Where the block is, for messages ("line 3", "<char> 5", "block 4").
    std::string where;
  };

  // Which form bytes hold, by their first bytes: "binary", "xml" or "text".
  static const char* formOf(std::string_view bytes);
  // The blocks of bytes in any form. False (with *error set) only when the
  // bytes are no font at all: damaged XML, a binary of another version, a
  // truncated binary block.
  static bool read(std::string_view bytes, std::vector<Block>* blocks, std::vector<std::string>* warnings,
                   std::string* error);

 private:
  static void readText(std::string_view bytes, std::vector<Block>* blocks, std::vector<std::string>* warnings);
  static bool readXml(std::string_view bytes, std::vector<Block>* blocks, std::string* error);
  static bool readBinary(std::string_view bytes, std::vector<Block>* blocks, std::string* error);
};

}  // namespace stage
