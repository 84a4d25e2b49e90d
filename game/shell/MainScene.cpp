/*
 * Creating the scene also creates its MainLayer, so loading begins inside create().
 */
#include "game/shell/MainScene.h"

#include "game/shell/MainLayer.h"

MainScene* MainScene::create() {
  auto* scene = new MainScene();
  scene->releaseLater();
  scene->addChild(MainLayer::create());
  return scene;
}
