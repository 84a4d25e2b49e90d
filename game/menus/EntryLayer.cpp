#include "game/menus/EntryLayer.h"

#include "engine/content/Sprites.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/resources/UiThemeMgr.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameBoard.h"
#include "game/shell/LaunchOptions.h"
#include "game/ui/BasSpriteButton.h"
#include "game/ui/BasWidget.h"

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
  addStartButton();
  layBasUi();
}

void EntryLayer::addStartButton() {
  std::string image;
  UiThemeMgr* themes = UiResMgr::getInstance()->getUiThemeMgr();
  if (!themes || !themes->getImageName("startgame", image)) return;
  stage::Sprite* picture = stage::Sprites::create(image);
  if (!picture) return;
  startButton = new uilib::BasSpriteButton();
  startButton->setButtonInfo(picture, {0, 0});
  startButton->setClickCB(this, &EntryLayer::onStartClicked);
  rootWidget->addChild(startButton, 1);
  startButton->setName("startButton");
  // Centred, 0.12 of the height above the bottom (vertical factors count from the top).
  startButton->setHorizontal("parent", 0.5f);
  startButton->setVertical("parent", 0.88f);
}

void EntryLayer::onEnterTransitionDidFinish() {
  BasUiNode::onEnterTransitionDidFinish();
  static bool runAsked = false;
  int role = quenz::LaunchOptions::shared().runRole;
  if (runAsked || role < 1) return;
  runAsked = true;
  startRun(role);
}

void EntryLayer::onStartClicked(stage::Node*, void*) { startRun(1); }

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
  gameBoard->showStartPage();
  if (startButton) startButton->setVisible(false);
}

void EntryLayer::onRunEnded(stage::Node* sender, void* data) {
  if (gameBoard) gameBoard->setVisible(false);
  if (startButton) startButton->setVisible(true);
}
