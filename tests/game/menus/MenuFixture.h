#pragma once
// The main menu on a running scene with every game resource, the UI theme, a
// fresh writable directory (a first launch) and the recording audio back end,
// for tests that drive the menu, its pages and its runs at dt = 1/60.
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"
#include "game/menus/EntryLayer.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/ui/BasWidget.h"
#include "tests/game/GameResourcesFixture.h"

class MenuFixture : public GameResourcesFixture {
 protected:
  void SetUp() override {
    GameResourcesFixture::SetUp();
    GameDataMgr::getInstance()->init();
    UiResMgr::getInstance()->init();
    savedBeforeLaunch(stage::KeyValueStore::shared());
    gate = GateMgr::getInstance();
  }
  // What an earlier launch left in the store; nothing: a first launch.
  virtual void savedBeforeLaunch(stage::KeyValueStore&) {}
  // Today's reward counts as drawn, so the daily page does not cover the menu.
  EntryLayer* openMenu() {
    gate->setTodayAsLastLogin();
    menu = EntryLayer::create();
    scene_->addChild(menu);
    steps(1);
    return menu;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) stage::Director::shared().stepLogic();
  }
  void seconds(float s) { steps(static_cast<int>(s * 60 + 0.5f)); }
  // The value saved in the store's file, read through a second connection.
  int64_t saved(const std::string& key, int64_t fallback = -999) const {
    stage::KeyValueStore file(stage::KeyValueStore::shared().path());
    return file.getInteger(key, fallback);
  }
  // A tap at the centre of a laid-out node, through the shared dispatcher.
  static void tap(stage::Node* node) {
    stage::Vec2 at = node->worldBoundingBox().center();
    stage::TouchDispatcher::shared().touchBegan(1, at);
    stage::TouchDispatcher::shared().touchEnded(1, at);
  }
  uilib::TouchNode* widget(const std::string& name) const { return menu->getRootWidget()->getChildByName(name); }

  GateMgr* gate = nullptr;
  EntryLayer* menu = nullptr;
};
