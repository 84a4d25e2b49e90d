#include "game/menus/EntryLayer.h"

#include "engine/content/Sprites.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"

EntryLayer* EntryLayer::create() {
  auto* layer = new EntryLayer();
  layer->releaseLater();
  layer->init();
  return layer;
}

void EntryLayer::init() {
  stage::Size window = stage::Director::shared().getWinSize();
  float scale = window.height / 640.0f;
  struct Picture {
    std::string name;
    float x, y;
  } pictures[] = {
      {"quenz/menu/bg.jpg", 0.5f, 0.5f},
      {"quenz/menu/titlelogo.png", 0.5f, 0.82f},
      {"quenz/menu/role" + std::to_string(GateMgr::getInstance()->getCurrRoleIndex()) + "_por.png", 0.5f, 0.4f},
  };
  for (const Picture& picture : pictures) {
    stage::Sprite* sprite = stage::Sprites::create(picture.name);
    if (!sprite) continue;
    sprite->setPosition(window.width * picture.x, window.height * picture.y);
    // The background covers the window; the pictures keep the design height's scale.
    float cover = std::max(window.width / sprite->getContentSize().width, window.height / sprite->getContentSize().height);
    sprite->setScale(&picture == &pictures[0] ? cover : scale);
    addChild(sprite);
  }
}
