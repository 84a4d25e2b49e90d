/*
 * Puts a new menu layer into a scene already queued for release.
 */
#include "game/shell/EntryScene.h"

#include "game/menus/EntryLayer.h"

EntryScene* EntryScene::create() {
  auto* scene = new EntryScene();
  scene->releaseLater();
  scene->addChild(EntryLayer::create());
  return scene;
}
