/*
 * Drives the one shared Director: step() runs fixed logic steps directly, while mainLoop() is
 * given real seconds and works out how many steps they make. Scenes that write their life-cycle
 * calls into an EventLog let the order of enter, exit and cleanup be compared as a list. The
 * director outlives each test, so every test puts its own scene on and frame counts are compared
 * as differences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RecordingNode.h"

using namespace stage;
using stage::testing::EventLog;
using stage::testing::makeRecording;

namespace {

Director& director() { return Director::shared(); }

void step(int count) {
  for (int i = 0; i < count; ++i) director().stepLogic();
}

}  // namespace

// ---- The fixed-step loop

TEST(DirectorLoop, StepsFollowRealTimeAndAStallCatchesUpAtMostFourSteps) {
  director().runWithScene(Scene::create());
  struct Frame {
    double realSeconds;
    int steps;
  };
  // One step is 1/60 s and a remainder is kept: 0.025 s is 1.5 steps, so the first such frame
  // gives 1 and the second 2. In the jitter row 0.0150 s still gives a step although it is shorter
  // than 0.0167, so a frame close to a step counts as one. 0.5 s would be 30 steps; 4 run, the
  // other 26 are dropped, and the next frame is back to 1.
  const Frame frames[] = {
      {1 / 60.0, 1},  {1 / 120.0, 0}, {1 / 120.0, 1}, {0.025, 1},  {0.025, 2},  // 3 steps in 0.05 s
      {0.0166, 1},    {0.0150, 1},    {0.0183, 1},   {0.0150, 1}, {0.0183, 1},  // jitter: one step each
      {0.5, 4},       {1 / 60.0, 1},                                            // the stall is dropped
      {0.0, 0},       {2 / 60.0, 2},
  };
  for (const Frame& frame : frames) {
    uint64_t before = director().getTotalFrames();
    director().mainLoop(frame.realSeconds);
    EXPECT_EQ(director().getTotalFrames() - before, static_cast<uint64_t>(frame.steps)) << frame.realSeconds;
  }
}

TEST(DirectorLoop, AStepRunsTimersBeforeActionsWithTheFixedStepTime) {
  struct Watcher : Node {
    std::vector<float> seen;
    float dt = 0;
    void update(float stepTime) override {
      // Notes the position before the action of the same step moves the node. At 60 points a
      // second each step adds 1, so this sees 0, then 1, while the node ends at 2; with actions
      // first it would see 1 and 2.
      seen.push_back(getPositionX());
      dt = stepTime;
    }
  };
  Scene* scene = Scene::create();
  director().runWithScene(scene);
  auto* watcher = new Watcher;
  watcher->releaseLater();
  scene->addChild(watcher);
  watcher->scheduleUpdate();
  watcher->runAction(MoveBy::create(1.0f, {60, 0}));
  step(2);
  ASSERT_EQ(watcher->seen.size(), 2u);
  EXPECT_EQ(watcher->seen[0], 0);
  EXPECT_NEAR(watcher->seen[1], 1, 1e-4);
  EXPECT_NEAR(watcher->getPositionX(), 2, 1e-4);
  EXPECT_EQ(watcher->dt, Director::kStepSeconds);
}

TEST(DirectorLoop, StoppedAnimationNeitherStepsNorCatchesUpButStillDrains) {
  director().runWithScene(Scene::create());
  uint64_t start = director().getTotalFrames();
  director().stopAnimation();
  // Nothing but the release queue holds this node, so the weak reference expires only if
  // mainLoop() drains while stopped.
  Node* stray = Node::create();
  WeakRef<Node> watch(stray);
  director().mainLoop(1.0);
  EXPECT_EQ(director().getTotalFrames(), start);
  EXPECT_TRUE(watch.expired());
  director().startAnimation();
  // Gives one step, not a burst of four: the second passed in while stopped was not saved up.
  director().mainLoop(1 / 60.0);
  EXPECT_EQ(director().getTotalFrames(), start + 1);
}

TEST(DirectorLoop, EndLetsTheSceneExitAndStopsTheLoop) {
  EventLog log;
  director().runWithScene(makeRecording<Scene>("only", &log));
  uint64_t start = director().getTotalFrames();
  director().end();
  EXPECT_TRUE(director().isEnded());
  EXPECT_EQ(director().getRunningScene(), nullptr);
  director().mainLoop(1.0);
  EXPECT_EQ(director().getTotalFrames(), start);
  EXPECT_EQ(log, (EventLog{"only enter", "only entered", "only leaving", "only exit", "only cleanup"}));
}

// Shutting down frees everything while the services are there: the scene exits
// and every queued release is carried out, those queued by a release too.
TEST(DirectorLoop, ShutdownLetsTheSceneExitAndCarriesOutEveryRelease) {
  struct Chained : Node {
    explicit Chained(std::vector<std::string>* gone) : gone(gone) {}
    ~Chained() override {
      gone->push_back("chained");
      if (next) next->releaseLater();  // queued while the pool drains
    }
    std::vector<std::string>* gone;
    Node* next = nullptr;
  };
  EventLog log;
  std::vector<std::string> gone;
  director().runWithScene(makeRecording<Scene>("only", &log));
  auto* first = new Chained(&gone);
  // This node is not queued here; its release comes from the first one's destructor. A drain that
  // took just the entries present at its start would leave it behind, and gone would hold one
  // entry.
  first->next = new Chained(&gone);
  first->releaseLater();
  WeakRef<Node> moving(Node::create());
  moving->runAction(MoveBy::create(10, Vec2(100, 0)));
  director().shutdown();
  EXPECT_EQ(log, (EventLog{"only enter", "only entered", "only leaving", "only exit", "only cleanup"}));
  EXPECT_EQ(gone, (std::vector<std::string>{"chained", "chained"}));
  EXPECT_EQ(ReleasePool::pendingCount(), 0u);
  EXPECT_FALSE(moving) << "a node in the queue goes, its running action with it";
}

TEST(DirectorLoop, DrawSceneHandsTheRunningSceneToTheRenderer) {
  struct Red : Node {
    void draw(RenderQueue& queue, const Affine& t) override {
      Vec2 corners[4] = {t.apply({0, 0}), t.apply({10, 0}), t.apply({0, 10}), t.apply({10, 10})};
      queue.addSolidQuad(corners, {255, 0, 0});
    }
  };
  director().setWinSize({40, 20});
  std::unique_ptr<Renderer> renderer = Renderer::createSoftware(40, 20);
  ASSERT_NE(renderer, nullptr);
  // drawScene() is handed no renderer and draws on the current one, so this has to come before it.
  renderer->makeCurrent();
  renderer->setDesignSize({40, 20});
  Scene* scene = Scene::create();
  auto* red = new Red;
  red->releaseLater();
  red->setPosition(30, 10);
  scene->addChild(red);
  director().runWithScene(scene);
  director().drawScene();
  Image frame = renderer->readPixels();
  // Points (30..40, 10..20) are the top right corner; image rows run downwards.
  EXPECT_EQ(frame.at(35, 5), Color(255, 0, 0));
  EXPECT_EQ(frame.at(5, 15), Color(0, 0, 0));
}

// ---- Switching scenes

// The scenes record into log, which goes with the test: the director ends
// before it does, so no scene is left running to record its exit into it later.
class DirectorScenes : public ::testing::Test {
 protected:
  void TearDown() override { director().end(); }
  EventLog log;
};

TEST_F(DirectorScenes, ReplaceSceneSwitchesAtTheNextStepOutgoingFirst) {
  auto* first = makeRecording<Scene>("first", &log);
  auto* second = makeRecording<Scene>("second", &log);
  WeakRef<Node> firstRef(first);
  director().runWithScene(first);
  log.clear();
  // The switch waits for the next step: until then the old scene keeps running and no life-cycle
  // call is made.
  director().replaceScene(second);
  EXPECT_EQ(director().getRunningScene(), first);
  EXPECT_TRUE(log.empty());
  step(1);
  EXPECT_EQ(director().getRunningScene(), second);
  EXPECT_EQ(log, (EventLog{"first leaving", "first exit", "first cleanup", "second enter", "second entered"}));
  ReleasePool::drain();
  EXPECT_TRUE(firstRef.expired());
}

TEST_F(DirectorScenes, FadeShowsTheOutgoingSceneThenTheIncomingOneAndHandsOver) {
  auto* from = makeRecording<Scene>("from", &log);
  auto* to = makeRecording<Scene>("to", &log);
  int fromTicks = 0;
  from->schedule("tick", [&](float) { ++fromTicks; });
  director().runWithScene(from);
  log.clear();
  TransitionFade* fade = TransitionFade::create(1.0f, to);
  WeakRef<Node> fadeRef(fade);
  director().replaceScene(fade);
  // This step both puts the fade on and advances it, which is why 1 + 28 steps give a progress of
  // 29/60. The outgoing scene is told it is leaving but stays on stage.
  step(1);
  EXPECT_EQ(director().getRunningScene(), fade);
  EXPECT_EQ(log, (EventLog{"from leaving"}));
  EXPECT_TRUE(from->isOnStage());
  step(28);  // 29 steps: just short of half-way
  EXPECT_FALSE(to->isOnStage());
  EXPECT_NEAR(fade->getProgress(), 29 / 60.0f, 1e-4);
  step(1);  // half-way: the outgoing scene goes, the incoming one comes
  EXPECT_EQ(log, (EventLog{"from leaving", "from exit", "from cleanup", "to enter"}));
  EXPECT_FALSE(from->isScheduled("tick"));
  int ticksAtSwap = fromTicks;
  // Brings the count to 60, the whole second. The hand-over takes one more step and must not enter
  // the scene a second time.
  step(30);
  EXPECT_EQ(log.back(), "to entered");
  EXPECT_EQ(fromTicks, ticksAtSwap);
  step(1);
  EXPECT_EQ(director().getRunningScene(), to);
  EXPECT_EQ(log, (EventLog{"from leaving", "from exit", "from cleanup", "to enter", "to entered"}));
  ReleasePool::drain();
  EXPECT_TRUE(fadeRef.expired());
  EXPECT_TRUE(to->isOnStage());
}

TEST_F(DirectorScenes, AFadeReplacedHalfWayLetsBothScenesExit) {
  auto* from = makeRecording<Scene>("from", &log);
  auto* to = makeRecording<Scene>("to", &log);
  auto* other = makeRecording<Scene>("other", &log);
  director().runWithScene(from);
  director().replaceScene(TransitionFade::create(0.5f, to));
  // 0.5 s is 30 steps, so the scenes changed over at step 15 and the outgoing one is already gone.
  // The incoming one has not had its entered call yet, and the log accordingly shows its exit
  // without a leaving.
  step(20);  // past half-way
  log.clear();
  director().replaceScene(other);
  step(1);
  EXPECT_EQ(log, (EventLog{"to exit", "to cleanup", "other enter", "other entered"}));
  EXPECT_FALSE(to->isOnStage());
  EXPECT_FALSE(from->isOnStage());
}

TEST_F(DirectorScenes, FadeDrawsTheColourOverTheShownScene) {
  director().setWinSize({4, 4});
  std::unique_ptr<Renderer> renderer = Renderer::createSoftware(4, 4);
  ASSERT_NE(renderer, nullptr);
  renderer->makeCurrent();
  renderer->setDesignSize({4, 4});
  director().runWithScene(Scene::create());
  director().replaceScene(TransitionFade::create(1.0f, Scene::create(), {255, 255, 255}));
  struct Sample {
    int steps;
    int level;
  };
  // Black scenes under white: the colour rises to full half-way, then falls.
  for (Sample s : {Sample{15, 128}, {15, 255}, {15, 128}}) {
    // The counts add up to 15, 30 and 45 of 60 steps: a quarter of the way is half of the rise,
    // 255 / 2 = 128, and three quarters is half of the fall.
    step(s.steps);
    director().drawScene();
    EXPECT_NEAR(renderer->readPixels().at(1, 1).r, s.level, 3) << s.steps;
  }
}
