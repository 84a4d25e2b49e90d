/*
 * Checks how a settings text becomes a list of language ids, and that a missing settings file
 * leaves language 0 as the one supported.
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "game/progress/GameDataMgr.h"

// Duplicates are kept, an empty part is skipped, and a text with no known language falls back to
// 0.
TEST(GameDataMgr, LanguageListFromTheSettings) {
  struct Case {
    const char* text;
    std::vector<int> ids;
  } cases[] = {{"english|chinese", {0, 1}}, {"klingon", {0}}, {"german|german", {4, 4}}, {"|korean", {7}}, {"", {0}}};
  for (const Case& c : cases) EXPECT_EQ(GameDataMgr::parseLanguages(c.text), c.ids) << c.text;
}

TEST(GameDataMgr, MissingSettingsFileIsLoggedAndDefaultsHold) {
  stage::Files::shared().setAssetRoot("/nonexistent/assets");
  std::vector<std::string> lines;
  int sink = stage::Log::addSink([&](std::string_view line) { lines.emplace_back(line); });
  GameDataMgr* data = GameDataMgr::getInstance();
  data->loadSysSetting();
  data->loadLanguageSupport();
  // The sink writes into a local vector, so it must go before the test returns.
  stage::Log::removeSink(sink);
  EXPECT_EQ(data->getSupportLanguages(), std::vector<int>{0});
  EXPECT_TRUE(data->isLanguageSupport(0));
  EXPECT_FALSE(data->isLanguageSupport(1));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ResourceMgr::loadSysSetting Setting.xml not exist!"), lines.end());
}
