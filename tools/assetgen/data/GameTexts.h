#pragma once
// Every numbered text the game shows, in English and Chinese: the praise and
// bad-luck tips, the parts of the share message and the title names. The string
// table and the bitmap fonts (which must hold the tips' characters) both read it;
// pictures that spell a title may use it too.
#include <string>
#include <vector>

namespace assetgen {

class GameTexts {
 public:
  struct Text {
    int id;
    const char* english;
    const char* chinese;
  };

  // Praise tips shown after a good move, and the tips shown after a hit.
  static constexpr int kFirstGoodTip = 50;
  static constexpr int kFirstBadTip = 54;
  static constexpr int kTipCount = 4;
  // The share message is built from texts 100 to 103.
  static constexpr int kFirstShareText = 100;
  // Title n (1 to 11) is text 251 + n.
  static constexpr int kTitleBase = 251;
  static constexpr int kTitleCount = 11;

  // All texts in id order.
  static const std::vector<Text>& all();
  // The text of an id in one language ("english" or "chinese"); empty when unknown.
  static std::string find(int id, const std::string& language);
  // Every code point used by the given ids in both languages, ascending, no duplicates.
  static std::vector<char32_t> codePoints(const std::vector<int>& ids);
  // The ids of the eight tips.
  static std::vector<int> tipIds();
};

}  // namespace assetgen
