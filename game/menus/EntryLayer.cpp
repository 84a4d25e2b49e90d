#include "game/menus/EntryLayer.h"

#include "engine/content/Sprites.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/resources/UiThemeMgr.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameBoard.h"
#include "game/shell/LaunchOptions.h"

namespace {

constexpr int kBoardZ = 10000;

}  // namespace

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
  addStartButton(scale);
  setTouchEnabled(true);
}

void EntryLayer::addStartButton(float scale) {
  std::string image;
  UiThemeMgr* themes = UiResMgr::getInstance()->getUiThemeMgr();
  if (!themes || !themes->getImageName("startgame", image)) return;
  startButton = stage::Sprites::create(image);
  if (!startButton) return;
  stage::Size window = stage::Director::shared().getWinSize();
  startButton->setName("startButton");
  startButton->setPosition(window.width * 0.5f, window.height * 0.12f);
  startButton->setScale(scale);
  addChild(startButton, 1);
}

void EntryLayer::onEnterTransitionDidFinish() {
  stage::Layer::onEnterTransitionDidFinish();
  static bool runAsked = false;
  int role = quenz::LaunchOptions::shared().runRole;
  if (runAsked || role < 1) return;
  runAsked = true;
  startRun(role);
}

bool EntryLayer::isOnStartButton(stage::Touch* touch) const {
  if (!startButton || !startButton->isVisible()) return false;
  return startButton->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool EntryLayer::onTouchBegan(stage::Touch* touch) { return isOnStartButton(touch); }

void EntryLayer::onTouchEnded(stage::Touch* touch) {
  if (isOnStartButton(touch)) startRun(1);
}

void EntryLayer::startRun(int roleIndex) {
  if (!gameBoard) {
    gameBoard = GameBoard::create();
    gameBoard->setName("gameBoard");
    addChild(gameBoard, kBoardZ);
    gameBoard->setWonCB(this, &EntryLayer::onRunEnded);
    gameBoard->setFailCB(this, &EntryLayer::onRunEnded);
    gameBoard->setQuitCB(this, &EntryLayer::onRunEnded);
    if (quenz::LaunchOptions::shared().autoplay) gameBoard->addChild(AutoPlayer::create(gameBoard));
  }
  gameBoard->setVisible(true);
  gameBoard->setGameInfo(roleIndex);
  gameBoard->startGame();
  if (startButton) startButton->setVisible(false);
}

void EntryLayer::onRunEnded(stage::Node* sender, void* data) {
  if (gameBoard) gameBoard->setVisible(false);
  if (startButton) startButton->setVisible(true);
}
