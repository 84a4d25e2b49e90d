#pragma once
// The uilib fixture with a software renderer and the generated UI theme loaded,
// for tests of widgets drawn from theme images.
#include <memory>

#include "engine/content/Files.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "game/resources/UiResMgr.h"
#include "game/ui/ThemeMgr.h"
#include "tests/game/ui/UiFixture.h"

namespace uitest {

class WidgetFixture : public UiFixture {
 protected:
  void SetUp() override {
    // One renderer for the whole program: the texture cache keeps its textures
    // from test to test, and a texture draws only on the renderer that made it.
    static std::unique_ptr<stage::Renderer> shared =
        stage::Renderer::createSoftware(static_cast<int>(window.width), static_cast<int>(window.height));
    renderer = shared.get();
    stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
    UiFixture::SetUp();
    UiResMgr::getInstance()->init();
  }
  UiThemeDef* theme() const { return uilib::ThemeMgr::getInstance()->getThemeByName(); }
  // Steps once (the scene starts), draws the running scene and reads the window's pixels back.
  stage::Image draw() {
    step(1);
    stage::Director::shared().drawScene();
    return renderer->readPixels();
  }

  stage::Renderer* renderer = nullptr;
};

}  // namespace uitest
