#include "game/shell/GameBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/BigWheelEffect.h"
#include "game/actors/EatGoldEffect.h"
#include "game/actors/MapNpcMgr.h"
#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "game/shell/GameBoardLink.h"
#include "game/shell/GameRunMgr.h"
#include "game/ui/BasWidget.h"
#include "game/world/GameGenerator.h"
#include "game/world/GameTiledBg.h"
#include "game/world/GameTiledMap.h"
#include "game/world/RunSpriteRole.h"

// Index: 1. construction  2. run control  3. services  4. per-frame step and camera  5. touches and keys

namespace {

constexpr float kDesignHeight = 640;
constexpr int kRootTouchPriority = -900;
constexpr int kFadeLayerZ = 1000;
constexpr float kSceneFadeSeconds = 2;
constexpr uint8_t kFadeStartOpacity = 64;
constexpr float kTargetTolerance = 0.01f;
constexpr float kOutOfBandSpeedStep = 10;
constexpr float kBoostedRunSpeed = 650;
// The furthest a knock-back moves the hero in a frame: 249 points in its 0.5 s.
constexpr float kKnockStepPoints = 249.0f / 30;
// The id of the touches tap() makes, apart from the host's finger (0).
constexpr int kTapTouchId = 7;

// The pictures a run shows only now and then (the eat-gold and big-wheel dashes,
// the gold and combo popups), loaded with the board so that their first showing
// neither decodes files mid-run nor grows the memory of a run under way. What is
// made here goes with the release pool; the texture cache keeps the pictures.
void preloadRunPictures() {
  EatGoldEffect::create();
  BigWheelEffect::create();
  for (const char* popup : {"gold5", "gold10", "gold50", "combo3", "combo5", "combo8"}) {
    stage::Sprites::create(std::string("quenz/gold/") + popup + ".png");
  }
}

}  // namespace

// ==== 1. Construction

GameBoard* GameBoard::create() {
  auto* board = new GameBoard();
  board->releaseLater();
  board->init();
  return board;
}

GameBoard::GameBoard() {
  boardSize = stage::Director::shared().getWinSize();
  runMgr = GameRunMgr::getInstance(this);
  npcMgr = MapNpcMgr::getInstance();
  npcMgr->setGameBoard(this);
  npcLink = std::make_unique<GameBoardLink>(this);
  npcMgr->setBoardLink(npcLink.get());
  generator = GameGenerator::getInstance(this);
  targetScreenRate = kMinScreenRate;
}

GameBoard::~GameBoard() {
  // The menu keeps its board for the whole process; one that goes takes its
  // run's actors (they live in its batch) and its link along.
  npcMgr->clearAll();
  npcMgr->setBoardLink(nullptr);
  if (hero) hero->release();
}

// Touches are taken from startGame() on, once the run has a hero.
void GameBoard::init() {
  rootWidget->touchPriority = kRootTouchPriority;
  buildMapElements();
  buildPanels();
  layBasUi();
  setKeypadEnabled(true);
  GameGenerator::preloadScenes();
  preloadRunPictures();
}

void GameBoard::buildMapElements() {
  boardScale = boardSize.height / kDesignHeight;
  mapRoot = stage::Node::create();
  mapRoot->setName("mapRoot");
  mapRoot->setContentSize({1200, kDesignHeight});
  mapRoot->setAnchorPoint({0, 0});
  mapRoot->setPosition(0, 0);
  mapRoot->setScale(boardScale);
  addChild(mapRoot, 0);
  mapNode = stage::Node::create();
  mapNode->setName("mapNode");
  mapNode->setContentSize({2000000, kDesignHeight});
  mapNode->setAnchorPoint({0, 0});
  mapRoot->addChild(mapNode, 0);
  stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame("role1_run1.png");
  roleBatch = stage::SpriteBatch::create(frame ? frame->getTexture() : nullptr);
  roleBatch->setName("roleBatch");
  mapNode->addChild(roleBatch, 500);
}

// The start page, the panel, the props widget and the skill preview come with
// their own classes; the result parent is where the revive offer and the finish page go.
void GameBoard::buildPanels() {
  resultParent = new uilib::BasWidget();
  resultParent->setFill("parent");
  rootWidget->addChild(resultParent, 1);
}

// ==== 2. Run control

void GameBoard::setGameInfo(int roleIndex) {
  paused = false;
  cancelSceneFade();
  runMgr->setGameInfo();
  generator->setGameInfo(roleIndex);
  generator->addNewSceneMap();
  npcMgr->clearAll();
  npcMgr->setRoleIndex(roleIndex);
  npcMgr->setNpcBatch(roleBatch);
  createHero(roleIndex);
  SoundMgr::getInstance()->stopSoundBg();
  SoundMgr::getInstance()->playSoundBg(static_cast<int>(lrand48() % 4) + 1, true);
}

void GameBoard::createHero(int roleIndex) {
  if (hero) hero->release();
  hero = new RunSpriteRole(roleIndex);
  hero->setRoleBatch(roleBatch);
  hero->setMapNode(mapNode);
  hero->setGameNode(this);
  hero->setRoleStatus(GameCoreStatus::RoleRun);
  if (!currMap) return;
  hero->setRoleInitPos(currMap->getStartPos());
  hero->setMapType(currMap->getMapType());
}

// Until the start page exists, showing it is pressing its start at once.
void GameBoard::showStartPage() { startPageStarted(1.0f); }

void GameBoard::startPageStarted(float factor) {
  if (paused) resumeGame();
  else startGame();
  // The opening dash: factor x the eat-gold dash of the top level, in whole seconds.
  if (hero && currMap) {
    int seconds = static_cast<int>(factor * GateMgr::getInstance()->getPropCurrLevelValue(kSkillEatGold, 5));
    hero->startEatGold(static_cast<float>(seconds), currMap->getFirstGround());
  }
  SoundMgr::getInstance()->playEffect(6);
  SoundMgr::getInstance()->playEffect(20);
}

void GameBoard::startGame() {
  if (!hero) {
    stage::Log::format("GameBoard::startGame,error,no run prepared");
    return;
  }
  // The prop buttons (served first) come with the props widget; the board sits just after them.
  setTouchPriority(rootWidget->touchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  scheduleUpdate();
  runMgr->start();
  npcMgr->startGame();
  hero->gameStarted();
  scrollSpeed = hero->getCurrSpeed();
  gameStatus = 0;
  targetScreenRate = kMinScreenRate;
  paused = false;
}

void GameBoard::pauseGame(bool fromButton) {
  unscheduleUpdate();
  npcMgr->pauseGame();
  if (hero) hero->gamePaused();
  paused = true;
}

void GameBoard::resumeGame() {
  scheduleUpdate();
  npcMgr->resumeGame();
  if (hero) hero->gameResumed();
  paused = false;
}

void GameBoard::quitGame() {
  stopRun();
  endRun();
  quitCB(this);
}

void GameBoard::finishGame() {
  stopRun();
  endRun();
  wonCB(this);
}

void GameBoard::failGame() {
  stopRun();
  generator->saveRunInfo();
  endRun();
  failCB(this);
  SoundMgr::getInstance()->playEffect(15);
}

// A run that ends during the scene-change fade must not come back when the fade ends.
void GameBoard::stopRun() {
  setTouchEnabled(false);
  unscheduleUpdate();
  cancelSceneFade();
}

void GameBoard::endRun() {
  runMgr->end();
  npcMgr->endGame();
  if (hero) hero->gameEnded();
  gameStatus = 0;
}

void GameBoard::changeGameScene() {
  unscheduleUpdate();
  npcMgr->clearAll();
  npcMgr->pauseGame();
  if (hero) hero->gamePaused();
  generator->addNewSceneMap();
  if (hero && currMap) {
    hero->removeSkillSprite();
    hero->setRoleStatus(GameCoreStatus::RoleRun);
    hero->setRoleInitPos(currMap->getStartPos());
  }
  paused = true;
  showStartPage();
}

void GameBoard::startSceneFade() {
  changingScene = true;
  stage::Size size = getContentSize();
  fadeLayer = stage::ColorLayer::create(stage::Color(0, 0, 0, kFadeStartOpacity), size.width, size.height);
  fadeLayer->setName("sceneFade");
  fadeLayer->setPosition(0, 0);
  addChild(fadeLayer, kFadeLayerZ);
  fadeLayer->runAction(stage::Sequence::create(stage::FadeTo::create(kSceneFadeSeconds, 255),
                                               stage::CallFunc::create(stage::Callback(this, &GameBoard::onSceneFadeFinished))));
}

void GameBoard::onSceneFadeFinished(stage::Node* sender, void* data) {
  cancelSceneFade();
  changeGameScene();
}

void GameBoard::cancelSceneFade() {
  changingScene = false;
  if (!fadeLayer) return;
  fadeLayer->removeFromParent(true);
  fadeLayer = nullptr;
}

// ==== 3. Services

void GameBoard::setUseSuchGameStatus(int id) {
  gameStatus |= id;
  if (!hero) return;
  if (id == kStatusSpeed) hero->setRealRunSpeed(kBoostedRunSpeed);
  if (id == kStatusIronSkin) hero->startIronSkin();
}

void GameBoard::setUnuseSuchGameStatus(int id) {
  gameStatus &= ~id;
  if (!hero) return;
  if (id == kStatusSpeed) hero->resumeRealRunSpeed();
  if (id == kStatusIronSkin) hero->endIronSkin();
}

// The head-up panel turns hits into lost life (and offers a revive at none);
// it comes with its own class.
void GameBoard::getHurt(int count, int kind) {}

// Until the skill preview exists its confirmation comes at once.
void GameBoard::onSkillMapCB(int type) {
  if (changingScene || paused) return;
  pauseGame(false);
  skillPreviewConfirmed(type);
}

// Resumes and starts the picked-up skill for its level's seconds; other types only resume.
void GameBoard::skillPreviewConfirmed(int type) {
  SoundMgr::getInstance()->playEffect(22);
  resumeGame();
  if (!hero || !currMap) return;
  auto seconds = static_cast<float>(GateMgr::getInstance()->getPropCurrLevelValue(type, -1));
  stage::Rect ground = currMap->getFirstGround();
  switch (type) {
    case kSkillBigGod: hero->startBigGod(seconds, ground); break;
    case kSkillBigWheel: hero->startBigWheel(seconds, ground); break;
    case kSkillEatGold: hero->startEatGold(seconds, ground); break;
    case kSkillIceBound: hero->startIceBound(seconds, ground); break;
    default: return;
  }
  setRoleMapRate(hero->getRolePos());
}

void GameBoard::setRoleMapRate(stage::Vec2 rolePos) { targetScreenRate = clampTargetRate(screenRateOf(rolePos)); }

void GameBoard::startQuickMove() {
  if (tiledBg) tiledBg->setSpeedMultiple(40);
}

void GameBoard::endQuickMove() {
  if (tiledBg) tiledBg->setSpeedMultiple(1);
}

int GameBoard::getSceneId() const { return generator->getCurrSceneId(); }

void GameBoard::removeMaps() {
  prevMap.reset();
  currMap.reset();
}

void GameBoard::setFirstMap(std::unique_ptr<GameTiledMap> map) {
  removeMaps();
  currMap = std::move(map);
  stripSize = currMap ? currMap->getMapSize() : stage::Size();
}

void GameBoard::chainMap(std::unique_ptr<GameTiledMap> map) {
  if (!map) return;
  stripSize.width += map->getMapSize().width;
  prevMap = std::move(currMap);
  currMap = std::move(map);
}

void GameBoard::setTiledBg(std::unique_ptr<GameTiledBg> bg) {
  tiledBg.reset();
  tiledBg = std::move(bg);
}

// ==== 4. Per-frame step and camera

void GameBoard::update(float dt) {
  stepBackgrounds(dt);
  checkCollisions();
  stepHero(dt);
  stepCurrMap(dt);
  stepNpcs(dt);
  stepPrevMap(dt);
  checkAddDynamicMap();
  if (hero) updateObserverPostion(dt, hero->getRolePos());
}

void GameBoard::stepBackgrounds(float dt) {
  if (tiledBg) tiledBg->update(dt);
}

void GameBoard::checkCollisions() { runMgr->checkColl(); }

void GameBoard::stepHero(float dt) {
  if (hero) hero->update(dt);
}

void GameBoard::stepCurrMap(float dt) {
  if (currMap) currMap->update(dt);
}

void GameBoard::stepNpcs(float dt) { npcMgr->update(dt); }

void GameBoard::stepPrevMap(float dt) {
  if (prevMap) prevMap->update(dt);
}

// The condition stops holding once the new map is the newest, so each map is
// chained once; during the fade the hero runs on and may chain one more.
void GameBoard::checkAddDynamicMap() {
  if (!hero || !currMap) return;
  stage::Vec2 p = hero->getRolePos();
  stage::Vec2 m = currMap->getMapPos();
  if (p.x < m.x + currMap->getMapSize().width / 2) return;
  if (!generator->addNewMap() && !changingScene) startSceneFade();
}

void GameBoard::updateObserverPostion(float dt, stage::Vec2 rolePos) {
  if (!hero || hero->isInEatGoldStatus() || hero->isInBigGodStatus() || hero->isInBigWheelStatus()) return;
  float mx = mapNode->getPositionX();
  float r = screenRateOf(rolePos);
  if (r >= kMinScreenRate && r <= kMaxScreenRate) scrollInBand(dt, mx, r, rolePos);
  else scrollOutOfBand(dt, r, mx, rolePos);
}

// The camera runs at the hero's run speed (held back where a spinning hero
// would leave a narrow screen); the hero runs faster or slower until it stands
// at the target fraction.
void GameBoard::scrollInBand(float dt, float mx, float r, stage::Vec2 rolePos) {
  scrollSpeed = hero->getRunSpeed();
  stage::Vec2 pos(mx - dt * scrollSpeed.x, mapNode->getPositionY());
  keepHeroInView(pos, rolePos.x);
  mapNode->setPosition(pos);
  if (std::fabs(targetScreenRate - r) <= kTargetTolerance) hero->resetCurrSpeed();
  else if (r < targetScreenRate) hero->setCurrSpeedUp(0);
  else hero->setCurrSpeedDown(0);
}

// Outside the band the camera speeds up or slows down by 10 a frame, but never
// so slowly that part of the hero leaves the screen (a knock-back throws it
// faster than the camera turns), never scrolling right of the strip's start
// nor past its right end. The right end is kept off the screen's right edge in
// map units (window width / board scale).
void GameBoard::scrollOutOfBand(float dt, float r, float mx, stage::Vec2 rolePos) {
  scrollSpeed.x += r < kMinScreenRate ? -kOutOfBandSpeedStep : kOutOfBandSpeedStep;
  stage::Vec2 pos(mx - dt * scrollSpeed.x, mapNode->getPositionY());
  keepHeroInView(pos, rolePos.x);
  if (pos.y >= 0) pos.y = 0;
  if (pos.x >= 0) pos.x = 0;
  float viewWidth = boardSize.width / boardScale;
  if (std::fabs(stripSize.width + pos.x) < viewWidth) pos.x = viewWidth - stripSize.width;
  mapNode->setPosition(pos);
}

void GameBoard::keepHeroInView(stage::Vec2& pos, float roleX) {
  float reach = heroReach() * boardScale;
  float centre = (pos.x + roleX) * boardScale;
  if (2 * reach >= boardSize.width) return;
  if (centre - reach < 0) pos.x += (reach - centre) / boardScale;
  else if (centre + reach > boardSize.width) pos.x -= (centre + reach - boardSize.width) / boardScale;
}

// Half the hero's width; while it spins from a hit, the circle it spins in,
// widened by the most a knock-back carries it in a frame (the spin moves it
// after the camera has run).
float GameBoard::heroReach() {
  stage::Size size = hero->getCollRect().size;
  if (!hero->isKnockedBack()) return size.width / 2;
  return std::hypot(size.width, size.height) / 2 + kKnockStepPoints;
}

float GameBoard::screenRateOf(stage::Vec2 rolePos) const {
  return (mapNode->getPositionX() + rolePos.x) * boardScale / boardSize.width;
}

float GameBoard::clampTargetRate(float rate) const { return std::clamp(rate, kMinScreenRate, kMaxTargetRate); }

// ==== 5. Touches and keys

bool GameBoard::onTouchBegan(stage::Touch* touch) {
  stage::Vec2 location = touch->getLocation();
  // Until the prop bar's pause panel exists, a touch on a paused run resumes it.
  if (paused) {
    resumeGame();
    return true;
  }
  if (!hero || hero->isInBigGodStatus()) return true;
  touchDownPos = location;
  if (hero->isInEatGoldStatus() || hero->isInBigWheelStatus()) return true;
  targetScreenRate = clampTargetRate(location.x / boardSize.width);
  hero->startSmartJump((gameStatus & kStatusTwoJump) != 0);
  return true;
}

// During the dashes each move steers the hero by its distance from the touch-down
// point; otherwise a move only moves the target fraction.
void GameBoard::onTouchMoved(stage::Touch* touch) {
  if (!hero) return;
  touchPos = touch->getLocation();
  if (hero->isInBigWheelStatus()) hero->adjustPosInBigWheel(touchDownPos, touchPos);
  else if (hero->isInEatGoldStatus()) hero->adjustPosInEatGold(touchDownPos, touchPos);
  else targetScreenRate = clampTargetRate(touchPos.x / boardSize.width);
  touchPos = touchDownPos;
}

void GameBoard::onKeyPressed(const std::string& name) {
  if ((name == "Space" || name == "Up" || name == "W") && runMgr->isInRun()) tap();
}

// Until the prop bar's quit button exists, Esc quits a run.
void GameBoard::keyBackClicked() {
  if (runMgr->isInRun()) quitGame();
}

void GameBoard::tap() {
  stage::Vec2 at(targetScreenRate * boardSize.width, boardSize.height / 2);
  stage::TouchDispatcher::shared().touchBegan(kTapTouchId, at);
  stage::TouchDispatcher::shared().touchEnded(kTapTouchId, at);
}
