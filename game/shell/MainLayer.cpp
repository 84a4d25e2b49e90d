/*
 * Builds the splash and leads from it to the menu. The constructor starts image decoding and runs
 * the loaders before init lays anything out. Within init, addPictures must come first, since the
 * bar and the hero are placed by the barPos and barWidth it sets. After that, actions carry the
 * control: the end of the bar's fill calls onLoadingFinished, which replaces the scene. The fill
 * runs on a fixed time and does not measure loading progress.
 */
#include "game/shell/MainLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/content/Textures.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionFade.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "game/actors/BasAnimSprite.h"
#include "game/progress/GameDataMgr.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/services/SoundMgr.h"
#include "game/shell/EntryScene.h"

namespace {

constexpr float kFillSeconds = 2.02f;
// The splash is laid out in a space 640 points high; a window narrower than
// this many of those points across (a portrait one) scales it down further so
// that its widest picture, the loading tip, still fits.
constexpr float kDesignHeight = 640;
constexpr float kLeastDesignWidth = 720;
constexpr float kFadeSeconds = 0.5f;
// Slightly longer than the fill: when the bar is full after 2.02 s, the hero has covered about 96
// percent of the way and is still moving as the fade is set up.
constexpr float kWalkSeconds = 2.1f;
constexpr const char* kTitleLogo = "quenz/menu/titlelogo.png";
constexpr const char* kBarBackground = "quenz/loading/loading_b.png";
constexpr const char* kBarFill = "quenz/loading/loading_p.png";
constexpr int kTips = 9;

std::string tipPicture(int number) { return "quenz/loading/tip" + std::to_string(number) + ".png"; }

// Adds the picture (sprite frame or image file) to parent at position; null when it is missing.
stage::Sprite* addPicture(stage::Node* parent, const std::string& name, stage::Vec2 position, float scale = 1) {
  stage::Sprite* sprite = stage::Sprites::create(name);
  if (!sprite) return nullptr;
  sprite->setPosition(position);
  sprite->setScale(scale);
  parent->addChild(sprite);
  return sprite;
}

}  // namespace

MainLayer* MainLayer::create() {
  auto* layer = new MainLayer();
  layer->releaseLater();
  layer->init();
  return layer;
}

MainLayer::MainLayer() {
  // Comes first so that decoding overlaps the loaders below. It asks UiResMgr for the theme sheet
  // names before the init call below, so that query must work without it.
  prefetchImages();
  GameDataMgr::getInstance()->init();
  UiResMgr::getInstance()->init();
  GateMgr::getInstance();
  // The remainder runs from 0 to kMusicTracks - 1; adding 1 gives track numbers that start at 1.
  SoundMgr::getInstance()->playSoundBg(static_cast<int>(lrand48() % SoundMgr::kMusicTracks) + 1, true);
}

// The tip shown is drawn at random later, so every tip is started.
void MainLayer::prefetchImages() {
  std::vector<std::string> images = GameDataMgr::sheetTextures();
  for (const std::string& sheet : UiResMgr::getInstance()->themeSheetTextures()) images.push_back(sheet);
  images.push_back(kTitleLogo);
  images.push_back(kBarBackground);
  for (int tip = 1; tip <= kTips; ++tip) images.push_back(tipPicture(tip));
  images.push_back(kBarFill);
  stage::Textures::shared().prefetch(images);
}

void MainLayer::init() {
  stage::Size window = stage::Director::shared().getWinSize();
  // The smaller ratio keeps at least 720 by 640 points in view. A 1280 by 720 window gives
  // min(1.125, 1.78) = 1.125 and a design of about 1138 by 640; a 720 by 1280 window gives min(2,
  // 1) = 1 and a design of 720 by 1280.
  const float scale = std::min(window.height / kDesignHeight, window.width / kLeastDesignWidth);
  design = {window.width / scale, window.height / scale};
  splashRoot = stage::Node::create();
  splashRoot->setContentSize(design);
  // Anchored at its middle and placed at the window's centre, the scaled root covers the window
  // exactly, because design times scale is the window size.
  splashRoot->setAnchorPoint({0.5f, 0.5f});
  splashRoot->setPosition(window.width / 2, window.height / 2);
  splashRoot->setScale(scale);
  addChild(splashRoot);
  addPictures();
  addLoadingBar();
  addRunningHero();
}

void MainLayer::addPictures() {
  addPicture(splashRoot, kTitleLogo, {design.width / 2, 0.7f * design.height});
  barPos = {design.width / 2, 0.2f * design.height};
  stage::Sprite* barBackground = addPicture(splashRoot, kBarBackground, barPos);
  // If the bar background is missing, the width is 0 and the hero's walk starts and ends at the
  // bar's centre.
  barWidth = barBackground ? barBackground->getContentSize().width : 0;
  std::string tip = tipPicture(static_cast<int>(lrand48() % kTips) + 1);
  if (stage::Sprite* tipSprite = addPicture(splashRoot, tip, {barPos.x, barPos.y - 30}, 1.2f))
    tipSprite->setColor({225, 240, 63});
}

void MainLayer::addLoadingBar() {
  stage::Sprite* fillSprite = stage::Sprites::create(kBarFill);
  stage::ProgressBar* fill = stage::ProgressBar::create(fillSprite);
  fill->setType(stage::ProgressBar::Type::Bar);
  fill->setMidpoint({0, 1});
  fill->setBarChangeRate({1, 0});
  fill->setPercentage(0);
  fill->setPosition(barPos);
  splashRoot->addChild(fill);
  fill->runAction(stage::Sequence::create(stage::ProgressTo::create(kFillSeconds, 100),
                                          stage::CallFunc::create(stage::Callback(this, &MainLayer::onLoadingFinished))));
}

void MainLayer::addRunningHero() {
  // With no records yet, role 1 runs; otherwise the first record decides, so a roleIndex of 3
  // picks "role3_run".
  const std::vector<ScoreRecord>& records = GateMgr::getInstance()->getRoleRecord();
  int role = records.empty() ? 1 : records.front().roleIndex;
  loadingRole = UiResMgr::getInstance()->getAnimSpriteByName("role" + std::to_string(role) + "_run");
  // Lifts barPos from the bar to the hero's path above it. The bar must already be placed by now,
  // as barPos no longer gives its position afterwards.
  barPos.y += 58;
  if (!loadingRole) return;
  loadingRole->setScale(0.8f);
  // Starts at the background's left edge and walks to its right edge: with a centre at 569 and a
  // width of 400, from 369 to 769.
  loadingRole->setPosition(barPos.x - barWidth / 2, barPos.y);
  splashRoot->addChild(loadingRole);
  loadingRole->playInLoop(-1);
  loadingRole->runAction(stage::MoveTo::create(kWalkSeconds, {barPos.x + barWidth / 2, barPos.y}));
}

void MainLayer::onLoadingFinished(stage::Node*, void*) {
  // The menu scene is built here, before the fade starts, so the time it takes falls at the end of
  // the fill.
  stage::Director::shared().replaceScene(stage::TransitionFade::create(kFadeSeconds, EntryScene::create()));
}
