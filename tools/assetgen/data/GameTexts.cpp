/*
 * Holds the numbered texts in one table and answers lookups by id and language, from which the
 * character set of chosen texts is derived.
 */
#include "tools/assetgen/data/GameTexts.h"

#include <set>

#include "engine/core/Utf8.h"

namespace assetgen {

const std::vector<GameTexts::Text>& GameTexts::all() {
  static const std::vector<Text> texts = {
      {50, "Great!", "太棒了!"},
      {51, "Awesome!", "真厉害!"},
      {52, "Perfect!", "完美!"},
      {53, "Super!", "超级棒!"},
      {54, "Ouch!", "哎哟!"},
      {55, "Oops!", "糟糕!"},
      {56, "Careful!", "小心!"},
      {57, "Too bad!", "好可惜!"},
      {100, "My title:", "我的称号:"},
      {101, "Medals won", "赢得奖牌"},
      {102, "Medal total", "奖牌总数"},
      {103, "Come and beat me in Quenz Run!", "快来Quenz Run和我比一比吧!"},
      {252, "Rookie Runner", "新手跑者"},
      {253, "Quick Feet", "飞毛腿"},
      {254, "Trail Blazer", "开路先锋"},
      {255, "Wind Chaser", "追风少年"},
      {256, "Coin Hunter", "寻金猎人"},
      {257, "Sky Jumper", "凌空飞跃"},
      {258, "Storm Dasher", "风暴疾行"},
      {259, "Speed Star", "速度之星"},
      {260, "Road Legend", "跑道传奇"},
      {261, "Run Master", "奔跑大师"},
      {262, "King of the Run", "奔跑之王"},
  };
  return texts;
}

std::string GameTexts::find(int id, const std::string& language) {
  // Searches the table from the start, so the first entry with an id would win over a duplicate. A
  // known id with another language also gives an empty string.
  for (const Text& text : all()) {
    if (text.id == id) return language == "chinese" ? text.chinese : language == "english" ? text.english : "";
  }
  return {};
}

std::vector<char32_t> GameTexts::codePoints(const std::vector<int>& ids) {
  std::set<char32_t> found;
  for (int id : ids) {
    for (const std::string& text : {find(id, "english"), find(id, "chinese")}) {
      // Utf8::next() moves pos on past the character it reads, which is why the loop has no step
      // of its own. The set removes duplicates and sorts.
      for (size_t pos = 0; pos < text.size();) found.insert(stage::Utf8::next(text, pos));
    }
  }
  return {found.begin(), found.end()};
}

std::vector<int> GameTexts::tipIds() {
  std::vector<int> ids;
  // Praise and bad-luck tips follow each other without a gap: 2 x 4 ids from 50 give 50 to 57.
  for (int i = 0; i < 2 * kTipCount; ++i) ids.push_back(kFirstGoodTip + i);
  return ids;
}

}  // namespace assetgen
