/*
 * Checks how a string is found by its number among language blocks: first in the current block,
 * then in the file's first block, and otherwise as an empty string. Each test loads a table of its
 * own, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/resources/LangDef.h"

namespace {

// size() counts bytes, not characters, which matters for the Chinese text.
void load(LangDef& def, const std::string& xml) { def.loadFromXmlMemory(xml.data(), static_cast<int>(xml.size())); }

}  // namespace

TEST(LangDef, CurrentBlockThenFirstBlockThenEmpty) {
  LangDef def;
  load(def,
       "<root>\n <lang name=\"english\"><s num=\"1\">one</s><s num=\"2\">two</s><s num=\"1\">uno</s></lang>\n"
       " <other/><lang name=\"chinese\"><t num=\"1\">一</t></lang></root>");
  def.setUseLang("chinese");
  EXPECT_EQ(def.getStringById(1), "一");
  // The Chinese block has no number 2, so the first block answers.
  EXPECT_EQ(def.getStringById(2), "two");
  EXPECT_EQ(def.getStringById(3), "");
  def.setUseLang("english");
  // Number 1 occurs twice in this block, and the first one wins over "uno".
  EXPECT_EQ(def.getStringById(1), "one");
  def.setUseLang("klingon");  // unknown: the current block stays
  EXPECT_EQ(def.currentName(), "english");
}

TEST(LangDef, UnknownLanguageOnAFreshTableSelectsTheFirstBlock) {
  LangDef def;
  load(def, "<r><lang name=\"english\"><s num=\"5\">five</s></lang><lang name=\"chinese\"/></r>");
  def.setUseLang("chinese ");  // names match only byte for byte
  EXPECT_EQ(def.currentName(), "english");
}

TEST(LangDef, NoFileMeansNoBlocksAndEmptyStrings) {
  LangDef def;
  int errors = stage::Log::errorCount();
  def.loadFromXmlFile("/nonexistent/lang.xml");
  EXPECT_GT(stage::Log::errorCount(), errors);
  def.setUseLang("chinese");
  EXPECT_EQ(def.getStringById(50), "");
}

TEST(LangDef, RecoversStringsFromASlightlyBrokenFile) {
  LangDef def;
  // The bare ampersand and the unclosed root are both errors, yet the string before them must
  // survive. Nothing is promised about number 8.
  load(def, "<r><lang name=\"english\"><s num=\"7\">seven</s><s num=\"8\">eight & more</s></lang>");
  EXPECT_EQ(def.getStringById(7), "seven");
}
