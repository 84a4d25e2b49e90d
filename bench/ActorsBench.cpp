// One logic step of a busy run: the hero's step, its checks against 10 enemies, 200
// coins, rolling saws, a rain of falling items and an engaged boss firing its
// shots, the NPC manager's step and the director's step that plays every animation,
// with the head-up panel (its bars and 2 s recovery tick) and the prop bar (three
// props counting down) running over the run, and the ghost of a best run
// following its ten-minute track beside the hero.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/Timing.h"
#include "engine/content/Files.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BossNpcMoveRole.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/RunBoardLink.h"
#include "game/progress/GameDataMgr.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/screens/PanelWidget.h"
#include "game/screens/PropsWidget.h"
#include "game/ui/BasWidget.h"
#include "game/world/GameTiledMap.h"
#include "game/shell/RunReplay.h"
#include "game/world/GhostRole.h"
#include "game/world/RunSpriteRole.h"

namespace {

std::vector<double> stepSamples;

// A board and hero that stay out of harm's way: nothing is hit, nothing is taken.
class QuietLink : public RunBoardLink {
 public:
  void getHurt(int, int) override {}
  void addLife(int) override {}
  void onSkillMapCB(int) override {}
  void setRoleMapRate(stage::Vec2) override {}
  stage::Node* getMapNode() override { return mapNode; }
  BasTiledMap* getPreMap() override { return nullptr; }
  BasTiledMap* getCurMap() override { return curMap; }
  bool isPaused() override { return false; }
  bool isChangingScene() override { return false; }
  stage::Vec2 getRolePos() override { return {0, 0}; }
  bool isInIronSkin() override { return false; }
  bool isInSkillStatus() override { return false; }
  bool isInAttackStatus() override { return false; }
  void startLeftUnderAttack() override {}
  void startRightUnderAttack() override {}
  void startMidUnderAttack() override {}
  void startStompJump() override {}
  void startSmartJump(bool) override {}
  void attractGold(BasAnimSprite* coin) override { coin->removeFromParent(true); }

  stage::Node* mapNode = nullptr;
  BasTiledMap* curMap = nullptr;
};

// The boss whose flares fire one to three shots at a time.
constexpr int kBossType = 4;
constexpr int kBossLeadInSteps = 600;

// One logic step of the NPC manager and the director.
void stepActors(MapNpcMgr* mgr) {
  mgr->update(1.0f / 60);
  stage::Director::shared().stepLogic();
}

// Brings a boss into play before the rest of the run is populated (engaging
// clears the ordinary enemies): the camera puts the boss 400 points from the
// screen's left edge, so the right edge is well past it, then the actors step
// until its first shots fly (at most kBossLeadInSteps).
BossNpcMoveRole* engageBoss(MapNpcMgr* mgr, BasTiledMap* map, stage::Node* mapNode) {
  mgr->addBossToMap(kBossType, map);
  if (mgr->getBossNpcs().empty()) return nullptr;
  BossNpcMoveRole* boss = *mgr->getBossNpcs().begin();
  mapNode->setPositionX(400 - boss->getPos().x);
  for (int i = 0; i < kBossLeadInSteps && mgr->getLineBossFires().empty() && mgr->getLeanBossFires().empty(); ++i) {
    stepActors(mgr);
  }
  return boss;
}

// The HUD of a run of role 2 without a board: the panel with its mp bar and the
// prop bar with magnet, speed and iron skin counting down for longer than the bench.
void addRunHud(stage::Scene* scene) {
  UiResMgr::getInstance()->init();
  auto* root = new uilib::BasWidget();
  root->setWidth(1280);
  root->setHeight(720);
  scene->addChild(root);
  auto* panel = new PanelWidget(nullptr, root);
  panel->setGameInfo(2);
  panel->startPanelTask();
  panel->getHurt(1, 5);
  for (int type : {4, 32, 256}) GateMgr::getInstance()->addItemNum(type, 1);
  auto* props = new PropsWidget(root);
  props->initProps();
  props->startUseProp();
  root->layout(true);
  for (int type : {4, 32, 256}) props->startPropWorking(type, 1000);
}

// A best run whose hero ran along the first scene's ground for ten minutes.
RunReplay tenMinuteRun() {
  RunReplay run;
  for (int frame = RunReplay::kTrackStep; frame <= 36000; frame += RunReplay::kTrackStep)
    run.track.push_back({frame, 0, 200 + frame * 6, 160});
  return run;
}

void BM_BusyStep(benchmark::State& state) {
  auto renderer = stage::Renderer::createSoftware(64, 64);
  stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
  stage::Files::shared().setContentScale(2);
  stage::AudioEngine::setShared(std::make_unique<stage::RecordingAudio>());
  stage::Director::shared().setWinSize({1280, 720});
  stage::Scene* scene = stage::Scene::create();
  stage::Director::shared().runWithScene(scene);
  stage::Director::shared().stepLogic();
  GameDataMgr::getInstance()->loadGameResource();
  addRunHud(scene);
  stage::Node* mapNode = stage::Node::create();
  stage::SpriteBatch* batch = stage::SpriteBatch::create();
  scene->addChild(mapNode);
  mapNode->addChild(batch, 500);
  GameTiledMap map(1, scene);
  map.loadMap("quenz/map/map1.tmx");
  QuietLink link;
  link.mapNode = mapNode;
  link.curMap = &map;
  MapNpcMgr* mgr = MapNpcMgr::getInstance();
  mgr->clearAll();
  mgr->setBoardLink(&link);
  mgr->setNpcBatch(batch);
  srand48(1);
  BossNpcMoveRole* boss = engageBoss(mgr, &map, mapNode);
  int attacksBefore = boss ? boss->getAttackCount() : 0;
  mgr->addNormalNpcToMap(&map, 5, 1);
  mgr->addAttackNpcToMap(&map, 5, 2);
  for (int type = 1; type <= 4; ++type) mgr->addRollNpcToMap(&map, type);
  while (mgr->getGoldSprites().size() < 200) mgr->addGoldToMap(&map, -1);
  mgr->addMapDropDef(1, 1, 0, 1000000, 0.05f, &map);
  mgr->addMapDropDef(2, 1, 0, 1000000, 0.05f, &map);
  RunSpriteRole* role = new RunSpriteRole(1);
  role->setRoleBatch(batch);
  role->setMapNode(mapNode);
  role->setRoleStatus(3);
  role->setRoleInitPos(map.getStartPos());
  role->gameStarted();
  RunReplay best = tenMinuteRun();
  batch->addChild(GhostRole::create(1, &best), 400);
  const stage::Rect hero(-5000, -5000, 40, 80);
  const stage::Rect goldRect(-5000, -5000, 120, 160);
  bench::timeLoop(state, stepSamples, [&] {
    mgr->checkWithMainRoleInRun(hero);
    mgr->checkWithMainRoleAllTime(hero);
    mgr->checkDropItemWithMainRole(hero);
    mgr->checkGoldWithMainRole(goldRect);
    role->update(1.0f / 60);
    stepActors(mgr);
  });
  state.counters["boss_engaged"] = boss && boss->isEngaged() ? 1 : 0;
  state.counters["boss_attacks"] = boss ? boss->getAttackCount() - attacksBefore : 0;
  state.counters["enemies"] = static_cast<double>(mgr->getNormalNpcs().size() + mgr->getAttackNpcs().size());
  state.counters["coins"] = static_cast<double>(mgr->getGoldSprites().size());
  state.counters["drops"] = static_cast<double>(mgr->getDropSprites().size());
  state.counters["batch"] = static_cast<double>(batch->getChildrenCount());
  role->release();
  mgr->clearAll();
  mgr->setBoardLink(nullptr);
}
BENCHMARK(BM_BusyStep)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runThenReport(argc, argv, [] {
    if (!stepSamples.empty()) bench::reportBudget("busy_step_us", bench::median(stepSamples), "us", 60);
  });
}
