/*
 * Checks the JSON report and exit code that Inspector::inspectJson gives for bitmap fonts and
 * particle files. Each test goes through inspect(), which builds the fixture's path and parses the
 * returned string, so a report that is not valid JSON fails the test by exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Files.h"
#include "engine/content/Inspector.h"

using namespace stage;
using nlohmann::json;

namespace {

json inspect(const std::string& fixture, int* exitCode) {
  // The scale lives in the shared Files, so it is set on each call and a value left by an earlier
  // test does not carry over.
  Files::shared().setContentScale(1);
  return json::parse(Inspector::inspectJson(std::string(QUENZ_TEST_FIXTURES) + "/text/" + fixture, exitCode));
}

}  // namespace

TEST(TextInspector, ShowsAFontsMetricsPagesGlyphsAndKerning) {
  // Starts at -1, which neither outcome uses, so a call that never writes the code cannot pass for
  // 0 or 1.
  int exitCode = -1;
  json font = inspect("twopage.fnt", &exitCode);
  ASSERT_EQ(exitCode, 0) << font.dump();
  EXPECT_EQ(font["kind"], "bitmapFont");
  EXPECT_EQ(font["lineHeight"], 20);
  EXPECT_EQ(font["base"], 16);
  ASSERT_EQ(font["pages"].size(), 2u);
  EXPECT_EQ(font["pages"][1]["file"], "twopage_1.png");
  EXPECT_EQ(font["pages"][1]["pixels"]["width"], 32);
  ASSERT_EQ(font["glyphs"].size(), 6u);
  EXPECT_EQ(font["glyphs"][5]["id"], 25991);
  // Page numbers count from 0, so this glyph sits on twopage_1.png.
  EXPECT_EQ(font["glyphs"][5]["page"], 1);
  ASSERT_EQ(font["kernings"].size(), 2u);
  EXPECT_EQ(font["kernings"][0], (json{{"first", 65}, {"second", 86}, {"amount", -2}}));
}

TEST(TextInspector, ShowsAParticleFilesValuesModeAndTexture) {
  struct Case {
    const char* file;
    const char* mode;
    bool embedded;
    int textureWidth;
    const char* someKey;
  } cases[] = {{"gravity.plist", "gravity", false, 8, "speedVariance"}, {"radius.plist", "radius", true, 6, "maxRadius"}};
  for (const Case& c : cases) {
    int exitCode = -1;
    json p = inspect(c.file, &exitCode);
    ASSERT_EQ(exitCode, 0) << p.dump();
    EXPECT_EQ(p["kind"], "particles");
    EXPECT_EQ(p["mode"], c.mode);
    EXPECT_EQ(p["texture"]["embedded"], c.embedded);
    EXPECT_EQ(p["texture"]["pixels"]["width"], c.textureWidth);
    EXPECT_TRUE(p["values"].contains(c.someKey)) << c.file;
    EXPECT_TRUE(p["values"].contains("maxParticles"));
  }
}

TEST(TextInspector, RefusedFilesGiveAnError) {
  for (const char* file : {"broken.fnt", "broken-particles.plist"}) {
    int exitCode = -1;
    json result = inspect(file, &exitCode);
    EXPECT_EQ(exitCode, 1) << file;
    EXPECT_TRUE(result.contains("error")) << result.dump();
  }
}
