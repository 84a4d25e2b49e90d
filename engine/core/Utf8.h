#pragma once
// UTF-8 stepping for the text nodes: one code point at a time, with byte
// positions kept so that callers can cut the text into runs. Malformed bytes
// come out as U+FFFD one byte at a time, so damaged text never stalls a loop.
#include <cstdint>
#include <string_view>

namespace stage {

class Utf8 {
 public:
  static constexpr uint32_t kReplacement = 0xFFFD;

  // The code point starting at pos; pos moves past it. Call only while pos < text.size().
  static uint32_t next(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(pos);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || pos + extra >= text.size()) return ++pos, kReplacement;
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
      if ((byte(pos + i) & 0xC0) != 0x80) return ++pos, kReplacement;
      code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return code <= 0x10FFFF ? code : kReplacement;
  }

  // True for ideographs, kana, hangul and full-width forms: scripts that break
  // between any two characters rather than at spaces.
  static constexpr bool isCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
  }

  // Appends code point c to out as UTF-8.
  template <class String>
  static void append(String& out, uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
};

}  // namespace stage
