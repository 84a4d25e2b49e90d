#pragma once
// A running scene of a given window size, the log lines written meanwhile, and
// real touches through the shared dispatcher, for the uilib tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RefCounted.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/ui/BasWidget.h"

namespace uitest {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Director::shared().setWinSize(window);
    scene = stage::Scene::create();
    stage::Director::shared().runWithScene(scene);
    sink = stage::Log::addSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { stage::Log::removeSink(sink); }

  // A widget of w x h on stage with its lower-left corner at the window's, laid out.
  uilib::BasWidget* makeRoot(float w, float h) {
    auto* root = new uilib::BasWidget();
    root->setWidth(w);
    root->setHeight(h);
    root->setAnchorPoint({0, 0});
    scene->addChild(root);
    return root;
  }
  bool logged(const std::string& line) const { return std::count(lines.begin(), lines.end(), line) > 0; }
  void step(int count) {
    for (int i = 0; i < count; ++i) stage::Director::shared().stepLogic();
  }
  void press(stage::Vec2 at) { stage::TouchDispatcher::shared().touchBegan(1, at); }
  void move(stage::Vec2 to) { stage::TouchDispatcher::shared().touchMoved(1, to); }
  void release(stage::Vec2 at) { stage::TouchDispatcher::shared().touchEnded(1, at); }
  void tap(stage::Vec2 at) {
    press(at);
    release(at);
  }

  stage::Size window{1280, 720};
  stage::Scene* scene = nullptr;
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace uitest
