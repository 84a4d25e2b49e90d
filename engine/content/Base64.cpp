/*
 * Turns Base64 text into bytes through a table, built at compile time, that gives each character
 * its six bits or marks it as skipped or bad. Four alphabet characters in a row take a fast path;
 * otherwise they gather one at a time, and a group left incomplete at the end yields one or two
 * bytes.
 */
#include "engine/content/Base64.h"

#include <array>
#include <cstdint>

namespace stage {
namespace {

constexpr int kSkip = -1;
constexpr int kBad = -2;

constexpr std::array<int8_t, 256> makeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kBad;
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  // Padding is skipped like white space, so neither its place nor its amount is checked.
  for (char c : std::string_view(" \t\r\n=")) table[static_cast<uint8_t>(c)] = kSkip;
  return table;
}

constexpr std::array<int8_t, 256> kTable = makeTable();

int valueOf(char c) { return kTable[static_cast<uint8_t>(c)]; }

// Writes the three bytes of 24 bits, high byte first; returns the next write position.
char* putThree(char* out, uint32_t bits) {
  out[0] = static_cast<char>(bits >> 16);
  out[1] = static_cast<char>(bits >> 8);
  out[2] = static_cast<char>(bits);
  return out + 3;
}

}  // namespace

std::optional<std::string> Base64::decode(std::string_view text) {
  std::string out(text.size() / 4 * 3 + 3, '\0');
  char* write = out.data();
  const char* read = text.data();
  const char* const end = read + text.size();
  uint32_t bits = 0;
  int count = 0;
  while (read != end) {
    // The common case, four alphabet characters in a row, without the per-character bookkeeping.
    if (count == 0 && end - read >= 4) {
      int a = valueOf(read[0]), b = valueOf(read[1]), c = valueOf(read[2]), d = valueOf(read[3]);
      // Both markers are negative, so a single one among the four makes the combined value
      // negative.
      if ((a | b | c | d) >= 0) {
        write = putThree(write, static_cast<uint32_t>(a << 18 | b << 12 | c << 6 | d));
        read += 4;
        continue;
      }
    }
    int value = valueOf(*read++);
    if (value == kSkip) continue;
    if (value == kBad) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if (++count == 4) {
      write = putThree(write, bits);
      bits = 0;
      count = 0;
    }
  }
  if (count == 1) return std::nullopt;
  // Two characters carry 12 bits, of which the low 4 are dropped; three carry 18, giving two bytes
  // and 2 bits dropped.
  if (count >= 2) *write++ = static_cast<char>(bits >> (count == 2 ? 4 : 10));
  if (count == 3) *write++ = static_cast<char>(bits >> 2);
  out.resize(static_cast<size_t>(write - out.data()));
  return out;
}

}  // namespace stage
