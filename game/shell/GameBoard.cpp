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
#include "engine/scene/RenderTarget.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/BigWheelEffect.h"
#include "game/actors/EatGoldEffect.h"
#include "game/actors/MapNpcMgr.h"
#include "game/menus/BasPageWidget.h"
#include "game/progress/GateMgr.h"
#include "game/screens/PanelWidget.h"
#include "game/screens/PropsItemDelegate.h"
#include "game/screens/PropsWidget.h"
#include "game/screens/ReviveWidget.h"
#include "game/screens/SkillPreWidget.h"
#include "game/screens/StartPage.h"
#include "game/services/AdBanner.h"
#include "game/services/SoundMgr.h"
#include "game/shell/GameBoardLink.h"
#include "game/shell/GameRunMgr.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/ReplayMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasWidget.h"
#include "game/world/GameGenerator.h"
#include "game/world/GameTiledBg.h"
#include "game/world/GameTiledMap.h"
#include "game/world/GhostRole.h"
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
constexpr int kRoleSkillMp = 30;
constexpr float kReviveRefillSeconds = 0.2f;
constexpr unsigned kReviveRefills = 4;
// Whether the start of the run asked for with --run has been pressed (once per process).
bool askedStartPressed = false;

// Every node of a subtree, its root first.
void forEachNode(stage::Node* node, void (stage::Node::*visit)()) {
  (node->*visit)();
  for (stage::Node* child : node->getChildren()) forEachNode(child, visit);
}

// Loads the pictures as the screens that show them will (frame or file); the
// sprites made go with the release pool, the caches keep the pictures.
void preloadPictures(const std::vector<std::string>& names) {
  for (const std::string& name : names) stage::Sprites::create(name);
}

// The pictures a run shows only now and then (the eat-gold and big-wheel dashes,
// the gold and combo popups, the dial between scenes, the revive offer), loaded
// with the board so that their first showing neither decodes files mid-run nor
// grows the memory of a run under way. What is made here goes with the release
// pool; the texture cache keeps the pictures.
void preloadRunPictures() {
  EatGoldEffect::create();
  BigWheelEffect::create();
  preloadPictures({"quenz/gold/gold5.png", "quenz/gold/gold10.png", "quenz/gold/gold50.png", "quenz/gold/combo3.png",
                   "quenz/gold/combo5.png", "quenz/gold/combo8.png"});
  preloadPictures(StartPage::pictures());
  preloadPictures(ReviveWidget::pictures());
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
  SoundMgr::getInstance()->preloadEffects();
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

// In drawing order: the start page, the panel, the prop bar, the result parent
// (the revive offer and the finish page) and the skill preview.
void GameBoard::buildPanels() {
  startPage = new StartPage(rootWidget);
  startPage->setName("startPage");
  startPage->setGameBoard(this);
  startPage->setStartClickCB(this, &GameBoard::onStartPageCB);
  panel = new PanelWidget(this, rootWidget);
  panel->setName("panel");
  propsWidget = new PropsWidget(rootWidget);
  propsWidget->setName("propsWidget");
  propsWidget->setGameBoard(this);
  propsWidget->setPauseListener(this, &GameBoard::onPauseCB);
  propsWidget->setQuitListener(this, &GameBoard::onQuitCB);
  resultParent = new uilib::BasWidget();
  rootWidget->addChild(resultParent, 1);
  resultParent->setName("resultParent");
  resultParent->setFill("parent");
  skillPreWidget = new SkillPreWidget(rootWidget);
  skillPreWidget->setName("skillPreview");
  skillPreWidget->setSkillCB(this, &GameBoard::onSkillPreviewCB);
}

// ==== 2. Run control

void GameBoard::setGameInfo(int roleIndex) {
  // First, so that the seed it draws decides every random choice of the run.
  ReplayMgr::getInstance()->beginRun(this, roleIndex);
  paused = false;
  cancelSceneFade();
  holdRunNodes(false);
  unschedule(&GameBoard::addReviveLife);
  panel->setGameInfo(roleIndex);
  runMgr->setGameInfo();
  generator->setGameInfo(roleIndex);
  generator->addNewSceneMap();
  npcMgr->clearAll();
  npcMgr->setRoleIndex(roleIndex);
  npcMgr->setNpcBatch(roleBatch);
  createHero(roleIndex);
  addGhost(roleIndex);
  preloadPictures(SkillPreWidget::picturesOf(roleIndex));
  propsWidget->initProps();
  SoundMgr::getInstance()->stopSoundBg();
  SoundMgr::getInstance()->playSoundBg(static_cast<int>(lrand48() % SoundMgr::kMusicTracks) + 1, true);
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

void GameBoard::addGhost(int roleIndex) {
  removeGhost();
  ReplayMgr* replays = ReplayMgr::getInstance();
  const RunReplay* best = replays->isPlayingBack() ? nullptr : replays->getBestRun(roleIndex);
  if (!best || !GateMgr::getInstance()->isGhostOn()) return;
  ghost = GhostRole::create(roleIndex, best);
  roleBatch->addChild(ghost, kGhostZOrder);
}

void GameBoard::removeGhost() {
  if (!ghost) return;
  ghost->removeFromParent(true);
  ghost = nullptr;
}

void GameBoard::showStartPage() {
  startPage->startPage();
  pressStartIfAsked();
}

void GameBoard::pressStartIfAsked() {
  if (askedStartPressed || !ReplayMgr::getInstance()->pressesStartItself(quenz::LaunchOptions::shared().runRole >= 1))
    return;
  askedStartPressed = true;
  // The needle stops where the seed puts it.
  if (startPage->getNeedle()) startPage->getNeedle()->setRotation(static_cast<float>(lrand48() % 360));
  startPage->onStartButtonClicked(startPage->getStartButton(), nullptr);
}

void GameBoard::onStartPageCB(stage::Node*, void* data) {
  startPageStarted(data ? *static_cast<float*>(data) : 1.0f);
}

void GameBoard::startPageStarted(float factor) {
  startPage->moveOut();
  if (paused) resumeGame();
  else startGame();
  // The opening dash: factor x the eat-gold dash of the top level, in whole seconds.
  if (hero && currMap) {
    int seconds = static_cast<int>(factor * GateMgr::getInstance()->getPropCurrLevelValue(kSkillEatGold, 5));
    hero->startEatGold(static_cast<float>(seconds), currMap->getFirstGround());
    propsWidget->startPropWorking(kSkillEatGold, seconds);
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
  AdBanner::getInstance()->hideBanner();
  setTouchPriority(rootWidget->touchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  scheduleUpdate();
  runMgr->start();
  npcMgr->startGame();
  panel->startPanelTask();
  propsWidget->startUseProp();
  hero->gameStarted();
  scrollSpeed = hero->getCurrSpeed();
  gameStatus = 0;
  targetScreenRate = kMinScreenRate;
  paused = false;
}

// A pause from the button (or the background) of a running board shows the
// resume button, so that the player can always take the run up again.
void GameBoard::pauseGame(bool fromButton) {
  if (fromButton && !paused) propsWidget->showResumeButton();
  unscheduleUpdate();
  propsWidget->pauseGame();
  panel->pauseGame();
  npcMgr->pauseGame();
  if (hero) hero->gamePaused();
  holdRunNodes(true);
  paused = true;
}

void GameBoard::resumeGame() {
  holdRunNodes(false);
  scheduleUpdate();
  propsWidget->resumeGame();
  panel->resumeGame();
  npcMgr->resumeGame();
  if (hero) hero->gameResumed();
  paused = false;
}

// Nodes made while the run is held (a blast of the hit that ended the life) are
// left to run; everything of the run before the pause waits where it stopped.
void GameBoard::holdRunNodes(bool hold) {
  if (hold == runNodesHeld) return;
  runNodesHeld = hold;
  auto visit = hold ? &stage::Node::pauseSchedulerAndActions : &stage::Node::resumeSchedulerAndActions;
  forEachNode(mapRoot, visit);
  if (fadeLayer) (fadeLayer->*visit)();
}

void GameBoard::onPauseCB(stage::Node*, void*) { pauseGame(true); }

void GameBoard::onQuitCB(stage::Node*, void*) { quitGame(); }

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
  AdBanner::getInstance()->showBanner();
}

// A run that ends during the scene-change fade must not come back when the fade
// ends, and one that ends paused lets its nodes go.
void GameBoard::stopRun() {
  removeGhost();
  ReplayMgr::getInstance()->endRun(generator->getDistanceNow(), npcMgr->getRoundGold());
  setTouchEnabled(false);
  unscheduleUpdate();
  cancelSceneFade();
  holdRunNodes(false);
  unschedule(&GameBoard::addReviveLife);
}

void GameBoard::endRun() {
  propsWidget->endUseProp();
  propsWidget->endEnableRoleSkill();
  panel->endPanelTask();
  runMgr->end();
  npcMgr->endGame();
  if (hero) hero->gameEnded();
  gameStatus = 0;
}

void GameBoard::reviveGame() {
  pauseGame(false);
  reviveWidget = new ReviveWidget(this, resultParent);
  reviveWidget->setName("reviveWidget");
  reviveWidget->setTimeoutCB(this, &GameBoard::onReviveTimeoutCB);
  reviveWidget->setReviveCB(this, &GameBoard::onRevivedCB);
  resultParent->layout(true);
}

void GameBoard::onRevivedCB(stage::Node*, void*) {
  reviveWidget = nullptr;
  schedule(&GameBoard::addReviveLife, kReviveRefillSeconds, kReviveRefills - 1, kReviveRefillSeconds);
  resumeGame();
  npcMgr->addReviveNum();
}

void GameBoard::addReviveLife(float) { panel->addLife(-1); }

void GameBoard::onReviveTimeoutCB(stage::Node*, void*) {
  reviveWidget = nullptr;
  resumeGame();
  failGame();
}

bool GameBoard::visitBoard(stage::RenderTarget* target) {
  if (!target) return false;
  bool shown = startPage->isVisible();
  startPage->setVisible(false);
  bool drawn = target->renderNode(this);
  startPage->setVisible(shown);
  return drawn;
}

void GameBoard::changeGameScene() {
  unscheduleUpdate();
  propsWidget->pauseGame();
  panel->pauseGame();
  npcMgr->clearAll();
  npcMgr->pauseGame();
  if (hero) hero->gamePaused();
  generator->addNewSceneMap();
  if (hero && currMap) {
    hero->removeSkillSprite();
    hero->setRoleStatus(GameCoreStatus::RoleRun);
    hero->setRoleInitPos(currMap->getStartPos());
  }
  holdRunNodes(true);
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

void GameBoard::getHurt(int count, int damage) {
  if (paused || changingScene) return;
  if (!panel->getHurt(count, damage)) reviveGame();
}

void GameBoard::addLife(int n) { panel->addLife(n); }

void GameBoard::getScore(int n) {
  panel->showGoodTip();
  panel->addScore(n);
}

void GameBoard::scoreToGoldCB(stage::Node*, void*) { panel->addScoreGold(10); }

int GameBoard::getRoundScore() const { return panel->getScore(); }

int GameBoard::getRoundStar() const { return panel->getStar(); }

int GameBoard::getRoundMedal() const { return panel->getMedal(); }

int GameBoard::getFreeReviveNum() const { return panel->getFreeReviveNum(); }

void GameBoard::useFreeReviveNum() { panel->useFreeReviveNum(); }

bool GameBoard::isRoleSkillEnable() const { return panel->isRoleSkillEnable(); }

void GameBoard::enableRoleSkill() {
  propsWidget->startEnableRoleSkill();
  if (hero && !hero->isInRunStatus()) propsWidget->setSkillInOtherStatus();
}

void GameBoard::disableRoleSkill() { propsWidget->endEnableRoleSkill(); }

void GameBoard::setRoleInRunStatus(int) { propsWidget->setSkillInRunStatus(); }

void GameBoard::setRoleInOtherStatus(int) { propsWidget->setSkillInOtherStatus(); }

void GameBoard::roleSkillClicked() {
  if (paused || !hero || !hero->isInRunStatus()) return;
  panel->useMp(kRoleSkillMp);
  hero->startRoleSkill();
}

void GameBoard::onSkillMapCB(int type) {
  if (changingScene || paused) return;
  pauseGame(false);
  skillPreWidget->startSkillByType(hero ? hero->getRoleIndex() : 1, type);
}

void GameBoard::onSkillPreviewCB(stage::Node*, void* data) {
  skillPreviewConfirmed(data ? *static_cast<int*>(data) : 0);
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
  propsWidget->startPropWorking(type, 0);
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

// A paused run takes the touch and does nothing with it: only its buttons resume it.
bool GameBoard::onTouchBegan(stage::Touch* touch) {
  stage::Vec2 location = touch->getLocation();
  if (paused || !hero || hero->isInBigGodStatus()) return true;
  touchDownPos = location;
  if (hero->isInEatGoldStatus() || hero->isInBigWheelStatus()) return true;
  targetScreenRate = clampTargetRate(location.x / boardSize.width);
  hero->startSmartJump((gameStatus & kStatusTwoJump) != 0);
  return true;
}

// During the dashes each move steers the hero by its distance from the touch-down
// point; otherwise a move only moves the target fraction.
void GameBoard::onTouchMoved(stage::Touch* touch) {
  if (paused || !hero) return;
  touchPos = touch->getLocation();
  if (hero->isInBigWheelStatus()) hero->adjustPosInBigWheel(touchDownPos, touchPos);
  else if (hero->isInEatGoldStatus()) hero->adjustPosInEatGold(touchDownPos, touchPos);
  else targetScreenRate = clampTargetRate(touchPos.x / boardSize.width);
  touchPos = touchDownPos;
}

void GameBoard::onKeyPressed(const std::string& name) {
  if (!runMgr->isInRun()) return;
  if (name == "Space" || name == "Up" || name == "W") tap();
  else if ((name == "P" || name == "Pause") && !BasPageWidget::hasOpenPage()) pressPauseOrResume();
  else if (name == "R" || name == "Tab") pressRoleSkill();
  else if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') pressPropInSlot(static_cast<size_t>(name[0] - '1'));
}

// A page open over the run (the shop) takes Esc for itself.
void GameBoard::keyBackClicked() {
  if (runMgr->isInRun() && !BasPageWidget::hasOpenPage()) pressPauseOrResume();
}

// Only a button that shows is pressed: a run paused for its revive offer, its
// skill preview or its start page waits for those.
void GameBoard::pressPauseOrResume() {
  uilib::BasButton* resume = propsWidget->getResumeButton();
  uilib::BasButton* pause = propsWidget->getPauseButton();
  if (resume && resume->isVisible()) propsWidget->onResumeButtonClicked(resume, nullptr);
  else if (pause && pause->isVisible() && !paused) propsWidget->onPauseButtonClicked(pause, nullptr);
}

void GameBoard::pressPropInSlot(size_t slot) {
  PropsItemDelegate* item = propsWidget->getItemAt(slot);
  if (item && item->isEnabled() && item->canTouch()) propsWidget->onPropClickedCB(item, nullptr);
}

void GameBoard::pressRoleSkill() {
  uilib::BasButton* skill = propsWidget->getSkillButton();
  if (skill && skill->isVisible()) propsWidget->onSkillClicked(skill, nullptr);
}

void GameBoard::tap() {
  stage::Vec2 at(targetScreenRate * boardSize.width, boardSize.height / 2);
  stage::TouchDispatcher::shared().touchBegan(kTapTouchId, at);
  stage::TouchDispatcher::shared().touchEnded(kTapTouchId, at);
}
