#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace stage;

namespace {

class KeyLayer : public Layer {
 public:
  KeyLayer(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void keyBackClicked() override { log_->push_back(name_ + " back"); }
  void keyMenuClicked() override { log_->push_back(name_ + " menu"); }
  void onTextInput(const std::string& text) override { log_->push_back(name_ + " text " + text); }
  void onKeyPressed(const std::string& key) override { log_->push_back(name_ + " key " + key); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

}  // namespace

TEST(KeyDispatcher, KeysReachEveryKeypadLayerOnStageInOrder) {
  std::vector<std::string> log;
  Scene* scene = Scene::create();
  Director::shared().runWithScene(scene);
  auto* menu = new KeyLayer("menu", &log);
  auto* board = new KeyLayer("board", &log);
  auto* mute = new KeyLayer("mute", &log);
  for (Layer* layer : {static_cast<Layer*>(menu), static_cast<Layer*>(board), static_cast<Layer*>(mute)}) {
    layer->releaseLater();
    scene->addChild(layer);
  }
  menu->setKeypadEnabled(true);
  board->setKeypadEnabled(true);
  KeyDispatcher& keys = KeyDispatcher::shared();
  keys.dispatchBack();
  keys.dispatchMenu();
  keys.dispatchText("é");
  keys.dispatchKey("Return");
  EXPECT_EQ(log, (std::vector<std::string>{"menu back", "board back", "menu menu", "board menu", "menu text é",
                                           "board text é", "menu key Return", "board key Return"}));
  log.clear();
  menu->removeFromParent();
  keys.dispatchBack();
  EXPECT_EQ(log, (std::vector<std::string>{"board back"}));
  EXPECT_FALSE(keys.hasHandler(menu));
}
