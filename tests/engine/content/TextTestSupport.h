#pragma once
// Shared by the text and particle tests: fixture bytes, and a software-rendered
// fixture whose asset root is the text fixtures at content scale 1, with the
// font, particle and texture caches emptied after each test.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/content/BitmapFonts.h"
#include "engine/content/Files.h"
#include "engine/content/ParticleConfigs.h"
#include "engine/content/Textures.h"
#include "tests/engine/platform/RenderFixture.h"

namespace texttest {

inline std::string fixtureDir() { return std::string(QUENZ_TEST_FIXTURES) + "/text/"; }

// The bytes of a file under tests/fixtures/text/.
inline std::string fixture(const std::string& name) {
  std::ifstream in(fixtureDir() + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TextFixture : public stage::testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    stage::Files::shared().setAssetRoot(fixtureDir());
    stage::Files::shared().setContentScale(1);
  }
  void TearDown() override {
    stage::BitmapFonts::shared().clear();
    stage::ParticleConfigs::shared().clear();
    stage::Textures::shared().removeAll();
    RenderFixture::TearDown();
  }
};

}  // namespace texttest
