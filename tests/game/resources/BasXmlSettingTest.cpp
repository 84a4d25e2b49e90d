/*
 * Checks how a flat XML settings table is filled, queried and saved, and how FrameSetting reads
 * number lists and animation values from it. Most tests build their table from a string in memory
 * through parsed; the saving test fills one with addValue, writes it to a temporary file and loads
 * that into a second table. The log's error count is shared by the tests, so it is only compared
 * with a value taken just before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/resources/FrameSetting.h"

namespace {

FrameSetting parsed(const std::string& xml) {
  FrameSetting setting;
  setting.loadFromXmlMemory(xml.data(), static_cast<int>(xml.size()));
  return setting;
}

// The stream buffer iterator keeps white space as it is. A file that can't be opened gives an
// empty string, so the searches in the caller then fail.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(BasXmlSetting, FirstValueWinsAndBlanksMakeNoEntries) {
  FrameSetting setting = parsed("<Setting>\n  <a>5</a>\n  <a>7</a>\n  <b> x </b>\n</Setting>");
  int a = 0;
  EXPECT_TRUE(setting.getValue("a", a, -1));
  EXPECT_EQ(a, 5);
  std::vector<std::string> keys;
  // The empty prefix matches every key, so this list shows that neither the line breaks between
  // the elements nor the second a became an entry, and that the root's name is no key.
  setting.getKeysBeginWith("", keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
  std::string b;
  EXPECT_TRUE(setting.getValue("b", b));
  EXPECT_EQ(b, " x ");
}

TEST(BasXmlSetting, TypedGettersFollowTheirReadingRules) {
  FrameSetting setting = parsed(
      "<S><t>true</t><T>TRUE</T><f>false</f><F>False</F><one>1</one><n> -12abc</n><x>abc</x><r>2.5e1</r></S>");
  // Where a value is found, def is its opposite, so a getter that merely handed back the default
  // would fail. "true", "TRUE" and "false" are read; "False" and "1" are not, and give the default
  // with a false result, just like a missing key.
  struct BoolCase {
    const char* key;
    bool def, value, found;
  } bools[] = {{"t", false, true, true},   {"T", false, true, true}, {"f", true, false, true},
               {"F", true, true, false},   {"one", false, false, false}, {"missing", true, true, false}};
  for (const BoolCase& c : bools) {
    // Starts as the opposite of the expected value, which proves that the getter writes out even
    // when it returns false.
    bool out = !c.value;
    EXPECT_EQ(setting.getValue(c.key, out, c.def), c.found) << c.key;
    EXPECT_EQ(out, c.value) << c.key;
  }
  int n = 0;
  // Reading a number skips leading blanks and stops at the first character that doesn't fit, so "
  // -12abc" gives -12. Text without a number gives 0 and still counts as found; only a missing key
  // gives the default.
  EXPECT_TRUE(setting.getValue("n", n, 9));
  EXPECT_EQ(n, -12);
  EXPECT_TRUE(setting.getValue("x", n, 9));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(setting.getValue("none", n, 9));
  EXPECT_EQ(n, 9);
  float r = 0;
  EXPECT_TRUE(setting.getValue("r", r, 0));
  EXPECT_FLOAT_EQ(r, 25.0f);
  std::string untouched = "keep";
  // The string getter without a default leaves its output alone when the key is missing.
  EXPECT_FALSE(setting.getValue("none", untouched));
  EXPECT_EQ(untouched, "keep");
}

TEST(BasXmlSetting, AddOnlyInsertsAndSaveWritesTheSettingDocument) {
  BasXmlSetting setting;
  setting.addValue("k", 3);
  // Dropped because k exists already; the saved file must hold 3.
  setting.addValue("k", 4);
  setting.addValue("f", 2.5f);
  setting.addValue("g", 1.0f);
  setting.addValue("b", true);
  setting.addValue("s", std::string("a<b"));
  setting.removeValue("missing");
  // The process id keeps test processes running at the same time from sharing one file.
  auto path = std::filesystem::temp_directory_path() / ("xmlsetting-" + std::to_string(getpid()) + ".xml");
  setting.saveToXmlFile(path.string());
  std::string text = readFile(path);
  EXPECT_NE(text.find("<Setting version=\"1.0\" corp=\"ostrevane\" date=\"2013/1/26\">"), std::string::npos);
  EXPECT_NE(text.find("<k>3</k>"), std::string::npos);
  EXPECT_NE(text.find("<f>2.5</f>"), std::string::npos);
  EXPECT_NE(text.find("<g>1</g>"), std::string::npos);
  EXPECT_NE(text.find("<s>a&lt;b</s>"), std::string::npos);

  BasXmlSetting reloaded;
  reloaded.loadFromXmlFile(path.string());
  std::string s;
  EXPECT_TRUE(reloaded.getValue("s", s));
  EXPECT_EQ(s, "a<b");
  std::filesystem::remove(path);
}

TEST(BasXmlSetting, BrokenOrMissingDocumentsLogAndKeepTheTable) {
  FrameSetting setting = parsed("<S><kept>1</kept></S>");
  int errors = stage::Log::errorCount();
  const char junk[] = "this is not xml <<<";
  // The result is true even for junk, so only the log tells a caller that loading failed. The - 1
  // leaves out the string's closing zero.
  EXPECT_TRUE(setting.loadFromXmlMemory(junk, sizeof junk - 1));
  setting.loadFromXmlFile("/nonexistent/dir/setting.xml");
  EXPECT_GE(stage::Log::errorCount(), errors + 2);
  int kept = 0;
  EXPECT_TRUE(setting.getValue("kept", kept, 0));
  EXPECT_EQ(kept, 1);
}

TEST(FrameSetting, PrefixQueriesWalkByteWiseKeyOrderAndAppend) {
  FrameSetting setting = parsed("<S><key2>20</key2><key10>100</key10><keyx>abc</keyx><other>1</other></S>");
  // The 7 shows that results are appended. Keys compare byte by byte, so key10 comes before key2
  // and keyx after both, and "abc" reads as 0.
  std::vector<int> ints{7};
  setting.getIntsBeginWith("key", ints);
  EXPECT_EQ(ints, (std::vector<int>{7, 100, 20, 0}));
  std::vector<std::string> values;
  setting.getValuesBeginWith("key1", values);
  EXPECT_EQ(values, (std::vector<std::string>{"100"}));
}

TEST(FrameSetting, LoadFrameDefaultsAndFirstFrame) {
  FrameSetting setting = parsed("<S><end>8</end><prefix>role1_run</prefix><frameTime>0.1</frameTime><firstFrame/></S>");
  // The -1 values can't be mistaken for defaults: start and loops must come back as 0 and scale as
  // 1.
  int start = -1, end = -1, loops = -1;
  std::string prefix, postfix = ".png";
  float frameTime = -1, scale = -1;
  EXPECT_TRUE(setting.loadFrame(start, end, prefix, postfix, frameTime, loops, scale));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 8);
  EXPECT_EQ(prefix, "role1_run");
  EXPECT_EQ(postfix, ".png");
  EXPECT_FLOAT_EQ(frameTime, 0.1f);
  EXPECT_EQ(loops, 0);
  EXPECT_FLOAT_EQ(scale, 1.0f);
  std::string first;
  // An empty element counts as having no first frame.
  EXPECT_FALSE(setting.firstFrame(first));
}
