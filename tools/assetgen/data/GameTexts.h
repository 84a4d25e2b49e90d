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

  // Texts 50 to 53 praise a good move and 54 to 57 follow a hit; 100 to 103 make
  // the share message; title n (1 to 11) is text 251 + n.
  static constexpr int kFirstGoodTip = 50;
  static constexpr int kTipCount = 4;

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
