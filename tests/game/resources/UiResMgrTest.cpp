/*
 * Checks the way from sheet and timing files to a playing sprite, and the manager's start-up with
 * its theme and language. The fixture points the shared file and director objects at a small
 * resource tree; loadWalk then registers the "walk" animation and puts a sprite of it in the
 * scene, and steps moves time on. The manager is one shared instance, so what a test loads into it
 * is not private to that test.
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/content/SpriteFrames.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/actors/BasAnimSprite.h"
#include "game/resources/LangDef.h"
#include "game/resources/UiResMgr.h"
#include "game/resources/UiThemeMgr.h"

namespace {

// The small resource tree of tests/fixtures/game/res and a software renderer.
class UiResMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = stage::Renderer::createSoftware(64, 64);
    // Set before anything is loaded, because the tests name their files relative to this root.
    stage::Files::shared().setAssetRoot(QUENZ_TEST_FIXTURES "/game/res");
    stage::Files::shared().setContentScale(1);
    stage::Director::shared().setWinSize({64, 64});
    scene_ = stage::Scene::create();
    stage::Director::shared().runWithScene(scene_);
    stage::Director::shared().stepLogic();
  }
  // One step is a 60th of a second, so a delay of 0.5 s ends around step 30.
  void steps(int n) {
    for (int i = 0; i < n; ++i) stage::Director::shared().stepLogic();
  }
  // The order matters: the animation must be registered under "walk" before a sprite can be
  // fetched by that name, and the sprite must be in the scene for steps to drive it.
  BasAnimSprite* loadWalk() {
    UiResMgr* res = UiResMgr::getInstance();
    res->addSpriteFrames("anim.plist", "anim.png");
    res->loadFrameAnimation("walk/walk", "walk/walk.plist", "walk/walk.png", "walk/walk.xml", "walk", false);
    BasAnimSprite* sprite = res->getAnimSpriteByName("walk");
    scene_->addChild(sprite);
    return sprite;
  }

  std::unique_ptr<stage::Renderer> renderer_;
  stage::Scene* scene_ = nullptr;
};

// Counts finish reports.
struct FinishCounter : stage::Node {
  void onFinished(stage::Node*, void*) { ++finished; }
  int finished = 0;
};

}  // namespace

TEST_F(UiResMgrTest, FrameAnimationTimingAndFirstFrame) {
  loadWalk();
  int loops, count, frames30;
  float total, scale;
  UiResMgr::getInstance()->getFrameSpriteTotalFrame("walk", loops, count, frames30, total, scale);
  EXPECT_EQ(loops, 2);
  EXPECT_EQ(count, 4);
  // One loop lasts 0.4 s, which is 12 frames at 30 a second, while the total of 0.8 s covers both
  // loops.
  EXPECT_EQ(frames30, 12);
  EXPECT_FLOAT_EQ(total, 0.8f);
  EXPECT_FLOAT_EQ(scale, 1.5f);
  // The string goes in as the animation's name and comes back as the frame's name. On failure it
  // is emptied, so a caller that still needs the animation's name must keep a copy.
  std::string name = "walk";
  EXPECT_TRUE(UiResMgr::getInstance()->getFrameSpriteFirstFrame(name));
  EXPECT_EQ(name, "walk1.png");
  name = "never";
  EXPECT_FALSE(UiResMgr::getInstance()->getFrameSpriteFirstFrame(name));
  EXPECT_EQ(name, "");
  EXPECT_EQ(UiResMgr::getInstance()->getAnimSpriteByName("never"), nullptr);
  UiResMgr::getInstance()->getFrameSpriteTotalFrame("never", loops, count, frames30, total, scale);
  // count still held 4 from the first call, so an unknown name must overwrite it.
  EXPECT_EQ(count, 0);
}

TEST_F(UiResMgrTest, PlayOnceAfterADelayThenReportToTheCallbackNotAutoRemoval) {
  BasAnimSprite* sprite = loadWalk();
  auto* counter = new FinishCounter();
  sprite->setAnimFinishCB(counter, &FinishCounter::onFinished);
  sprite->setAutoRemove(true);
  sprite->setDelayTime(0.5f);
  sprite->playInLoop(1);
  EXPECT_FLOAT_EQ(sprite->getOnceLoopTime(), 0.4f);
  steps(29);
  EXPECT_FALSE(sprite->isRunning());
  steps(2);
  EXPECT_TRUE(sprite->isRunning());
  EXPECT_EQ(sprite->getSpriteFrame()->getName(), "walk1.png");
  // One loop of 0.4 s takes 24 steps. The file's own two loops would take 48, so stopping within
  // 30 shows that playInLoop(1) overrides them.
  steps(30);
  EXPECT_FALSE(sprite->isRunning());
  EXPECT_EQ(counter->finished, 1);
  EXPECT_EQ(sprite->getParent(), scene_);  // the call-back wins over auto-removal
  // Gives up the reference that came with new.
  counter->release();
}

TEST_F(UiResMgrTest, AutoRemovalWithoutACallbackAndABlankSpriteDoesNothing) {
  BasAnimSprite* sprite = loadWalk();
  // Holds the sprite through its own removal, so that its parent can still be read afterwards.
  sprite->retain();
  sprite->setAutoRemove(true);
  sprite->playInLoop(1);
  steps(30);
  EXPECT_EQ(sprite->getParent(), nullptr);
  sprite->release();

  // A missing frame still gives a sprite, but one with nothing to play: both calls must start no
  // action, and its times read 0.
  BasAnimSprite* blank = BasAnimSprite::create("walk", "nosuchframe.png");
  blank->playInLoop(3);
  blank->start();
  EXPECT_FALSE(blank->isRunning());
  EXPECT_EQ(blank->getOnceLoopTime(), 0);
  EXPECT_EQ(blank->getDelayPerUnit(), 0);
  EXPECT_EQ(blank->numberOfRunningActions(), 0u);
}

TEST_F(UiResMgrTest, InitLoadsThemeSheetsAndSelectsChinese) {
  UiResMgr* res = UiResMgr::getInstance();
  res->init();
  // A repeated init must leave everything below working.
  res->init();
  EXPECT_NE(stage::SpriteFrames::shared().getSpriteFrame("walk2.png"), nullptr);
  EXPECT_EQ(res->getLangDef()->getStringById(50), "太棒了!");
  std::string image;
  EXPECT_TRUE(res->getUiThemeMgr()->getImageName("buttonbg", image));
  EXPECT_EQ(res->getUiThemeMgr()->getTheme()->getName(), "chinese");
}
