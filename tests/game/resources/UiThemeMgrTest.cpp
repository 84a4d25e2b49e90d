/*
 * Checks how one theme file is split into sheets, effects, shop values and named themes, and how a
 * theme falls back to "default". The first test loads the text from a file and the second from
 * memory, and the difference matters: themes are linked to their fallback only when read from a
 * file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/resources/UiThemeMgr.h"

namespace {

// "default" holds the full set, "chinese" replaces a single image and "aa" has nothing of its own.
// The nameless theme, the nowhere area and the other effect are there to be ignored.
const char* const kThemeFile = R"(<ui>
  <resources><uisheet.plist>uisheet.png</uisheet.plist></resources>
  <uieffect><effect>glow</effect><other>x</other></uieffect>
  <shop><gold1 id="g1">2.5</gold1></shop>
  <theme name="default">
    <others><buttonbg>ui_buttonbg.png</buttonbg><startgame>ui_start.png</startgame></others>
    <bg><lt>bg_lt.png</lt><rb>bg_rb.png</rb><nowhere>x.png</nowhere></bg>
    <facing><face>smile</face></facing>
  </theme>
  <theme name="chinese"><others><startgame>ui_start_cn.png</startgame></others></theme>
  <theme name=""><others><startgame>lost.png</startgame></others></theme>
  <theme name="aa"/>
</ui>)";

std::string writeThemeFile() {
  auto path = std::filesystem::temp_directory_path() / ("uitheme-" + std::to_string(getpid()) + ".xml");
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path) << kThemeFile;
  return path.string();
}

}  // namespace

TEST(UiThemeMgr, LanguageThemeFallsBackToDefault) {
  std::string path = writeThemeFile();
  UiThemeMgr themes;
  themes.loadFromXmlFile(path);
  // Everything after this must come from memory.
  std::filesystem::remove(path);
  themes.setUseTheme("chinese");
  std::string image;
  EXPECT_TRUE(themes.getImageName("buttonbg", image));
  EXPECT_EQ(image, "ui_buttonbg.png");
  EXPECT_TRUE(themes.getImageName("startgame", image));
  EXPECT_EQ(image, "ui_start_cn.png");
  EXPECT_FALSE(themes.getImageName("missing", image));
  ASSERT_NE(themes.getTheme()->getSelfAdaptDataByName("bg"), nullptr);
  // A theme with no image entries of its own finds nothing, even with a parent.
  themes.setUseTheme("aa");
  EXPECT_FALSE(themes.getImageName("buttonbg", image));
  // Backgrounds, unlike images, are still found through the parent for an empty theme.
  EXPECT_NE(themes.getTheme()->getSelfAdaptDataByName("bg"), nullptr);
  std::vector<std::string> names;
  themes.getThemesNames(names);
  // The names come sorted, not in file order, and without the nameless theme.
  EXPECT_EQ(names, (std::vector<std::string>{"aa", "chinese", "default"}));
}

TEST(UiThemeMgr, SectionsAndNinePartBackgrounds) {
  UiThemeMgr themes;
  themes.loadFromXmlMemory(kThemeFile, static_cast<int>(std::strlen(kThemeFile)));
  ASSERT_EQ(themes.getThemeResource().size(), 1u);
  // The element's name is the sheet and its text is the texture.
  EXPECT_EQ(themes.getThemeResource()[0].sheet, "uisheet.plist");
  EXPECT_EQ(themes.getThemeResource()[0].texture, "uisheet.png");
  EXPECT_EQ(themes.getEffectResource(), (std::vector<std::string>{"glow"}));
  ASSERT_EQ(themes.getShopDef().size(), 1u);
  EXPECT_EQ(themes.getShopDef()[0].name, "gold1");
  EXPECT_EQ(themes.getShopDef()[0].id, "g1");
  EXPECT_FLOAT_EQ(themes.getShopDef()[0].value, 2.5f);
  UiThemeDef* theme = themes.getTheme();  // "default" when none was chosen
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->getName(), "default");
  // The nine areas are found by index, lt being 0 and rb 8. Areas without an entry stay as empty
  // strings, and the unknown nowhere fills none.
  const auto& areas = theme->getSelfAdaptDataByName("bg")->getAreaData();
  EXPECT_EQ(areas[0], "bg_lt.png");
  EXPECT_EQ(areas[8], "bg_rb.png");
  for (int i = 1; i < 8; ++i) EXPECT_EQ(areas[i], "") << i;
  EXPECT_EQ(theme->getFaces(), (std::vector<std::string>{"smile"}));
  themes.setUseTheme("chinese");  // not linked when read from memory
  std::string image;
  EXPECT_FALSE(themes.getImageName("buttonbg", image));
}
