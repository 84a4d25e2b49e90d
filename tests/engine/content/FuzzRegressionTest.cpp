#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/BitmapFont.h"
#include "engine/content/ParticleConfig.h"
#include "engine/content/Plist.h"
#include "engine/content/SpriteSheet.h"
#include "engine/content/TmxParser.h"

using namespace stage;

// Every input the fuzz targets once crashed on (tests/fixtures/text/fuzz/) goes
// through the parsers of its kind again; each must come back with a result or a
// refusal, and a map's counts must stay within sense.
TEST(FuzzRegression, CrashInputsAreReadOrRefused) {
  const std::filesystem::path dir = std::filesystem::path(QUENZ_TEST_FIXTURES) / "text" / "fuzz";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    const std::string ext = entry.path().extension().string();
    SCOPED_TRACE(entry.path().filename().string());
    if (ext == ".tmx") {
      if (auto map = TmxParser::parse(bytes, "", "regression.tmx")) {
        for (const auto& tileset : map->tilesets) EXPECT_GE(tileset.tileCount, 0);
      }
    } else if (ext == ".fnt") {
      if (BitmapFont* font = BitmapFont::parse(bytes, 2, "regression.fnt")) font->release();
    } else if (ext == ".plist") {
      Plist::parse(bytes, "regression.plist");
      SpriteSheet::parse(bytes, "regression.plist");
      ParticleConfig::parse(bytes, 2, "regression.plist");
    }
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}
