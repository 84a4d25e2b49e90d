/*
 * Checks the settings' built-in defaults, then the values read from XML held in memory.
 */
#include <gtest/gtest.h>

#include "game/services/SysSetting.h"

TEST(SysSetting, DefaultsWithoutAFileAndValuesWithOne) {
  SysSetting* setting = SysSetting::getInstance();
  // Starts as "x" so that the empty result below proves getResourceDir wrote to it.
  std::string language, dir = "x";
  int min = 0, max = 0;
  setting->getSupportLanguage(language);
  setting->getResourceDir(dir);
  setting->getMapInfo(min, max);
  EXPECT_EQ(language, "english");
  EXPECT_EQ(dir, "");
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 3);

  // Only the listed elements change: the map maximum goes from 3 to 4.
  const std::string xml = "<Setting><language>english,chinese</language><maxmap>4</maxmap></Setting>";
  setting->loadFromXmlMemory(xml.data(), static_cast<int>(xml.size()));
  setting->getSupportLanguage(language);
  setting->getMapInfo(min, max);
  EXPECT_EQ(language, "english,chinese");
  EXPECT_EQ(max, 4);
}
