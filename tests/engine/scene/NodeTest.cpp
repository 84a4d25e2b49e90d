/*
 * Checks a scene node from the outside: where its box lands in parent and world space, in which
 * order a tree draws, how opacity and colour flow down, and what entering, leaving and destruction
 * do to timers and actions. The stage tests put a scene on the shared director and advance it by
 * hand, one logic step at a time. Recording nodes write their calls into a log owned by the test,
 * which reads the order back from it. Nodes from create() belong to the release pool until it
 * drains, so lifetime tests drain at a chosen moment.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/RenderQueue.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RecordingNode.h"

using namespace stage;
using stage::testing::EventLog;
using stage::testing::makeRecording;
using stage::testing::namesWith;
using stage::testing::Recording;

namespace {

// The anchor is a fraction of the size, so {0.5f, 0.5f} is the centre. The caller gets no
// reference of its own: unless a parent or a retain() holds the node, it goes at the next drain.
Node* makeNode(Vec2 position, Size size, Vec2 anchor = {}, float scale = 1, float rotation = 0) {
  Node* node = Node::create();
  node->setPosition(position);
  node->setContentSize(size);
  node->setAnchorPoint(anchor);
  node->setScale(scale);
  node->setRotation(rotation);
  return node;
}

// Compares the lower-left corner and the size with a small tolerance, since a rotation of 90
// degrees goes through sines and cosines that floats cannot hold exactly.
void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
  EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// A scene on stage as the running scene.
Scene* runningScene() {
  Scene* scene = Scene::create();
  Director::shared().runWithScene(scene);
  return scene;
}

// A step is 1/60 s: in the action test below a move of 60 in one second covers 10 in ten steps.
void step(int count) {
  for (int i = 0; i < count; ++i) Director::shared().stepLogic();
}

}  // namespace

// ---- Transforms

TEST(NodeTransform, BoundingBoxInParentSpace) {
  struct Case {
    const char* what;
    Vec2 position;
    Size size;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect expected;
  };
  // Worked by hand: a centred anchor moves the corner back by half the size, 200 - 50 = 150 and
  // 100 - 25 = 75. A quarter turn clockwise takes (x, y) to (y, -x), so a 100 x 50 box at the
  // origin comes to x 0..50, y -100..0.
  const Case cases[] = {
      {"anchor at the lower left", {10, 20}, {100, 50}, {0, 0}, 1, 1, 0, false, {10, 20, 100, 50}},
      {"centred anchor", {200, 100}, {100, 50}, {0.5f, 0.5f}, 1, 1, 0, false, {150, 75, 100, 50}},
      {"scaled about the anchor", {200, 100}, {100, 50}, {0.5f, 0.5f}, 2, 2, 0, false, {100, 50, 200, 100}},
      {"x and y scaled apart", {0, 0}, {10, 10}, {0, 0}, 3, 0.5f, 0, false, {0, 0, 30, 5}},
      {"flipped by a negative scale", {50, 50}, {10, 10}, {0, 0}, -1, 1, 0, false, {40, 50, 10, 10}},
      // Clockwise: the right edge points down.
      {"rotated 90 clockwise", {0, 0}, {100, 50}, {0, 0}, 1, 1, 90, false, {0, -100, 50, 100}},
      {"rotated about the centre", {0, 0}, {100, 50}, {0.5f, 0.5f}, 1, 1, 90, false, {-25, -50, 50, 100}},
      {"anchor ignored for position", {10, 20}, {100, 50}, {0.5f, 0.5f}, 1, 1, 0, true, {10, 20, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* node = makeNode(c.position, c.size, c.anchor, 1, c.rotation);
    // makeNode() scales both axes alike, so the separate factors have to be set after it.
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    expectRect(node->boundingBox(), c.expected);
  }
}

TEST(NodeTransform, NestedScaleRotationAndAnchorCompose) {
  // The parent doubles and turns 90 degrees clockwise about its origin at (100, 100).
  Node* parent = makeNode({100, 100}, {50, 50}, {0, 0}, 2, 90);
  Node* child = makeNode({15, 5}, {10, 10}, {0.5f, 0.5f});
  parent->addChild(child);
  // The child spans (10..20, 0..10) in the parent, (20..40, 0..20) scaled, and
  // (x, y) -> (y, -x) rotated.
  expectRect(child->worldBoundingBox(), {100, 60, 20, 20});
  // The child's (10, 0) is (20, 0) in the parent, (40, 0) scaled and (0, -40) turned, which added
  // to (100, 100) gives (100, 60). Converting back has to undo the same chain.
  Vec2 world = child->convertToWorldSpace({10, 0});
  EXPECT_TRUE(world.nearlyEquals({100, 60}, 1e-3f)) << world.x << "," << world.y;
  Vec2 back = child->convertToNodeSpace(world);
  EXPECT_TRUE(back.nearlyEquals({10, 0}, 1e-3f));
  // Moving the parent moves the child's world box with it.
  parent->setPosition(0, 0);
  // The box was already asked for once, so a world transform kept from that call would still
  // answer (100, 60).
  expectRect(child->worldBoundingBox(), {0, -40, 20, 20});
}

TEST(NodeTransform, SceneAndLayerFillTheWindowByTheirLowerLeftCorner) {
  // Set before the scene and the layer are created, as both take their content size from the
  // window.
  Director::shared().setWinSize({800, 600});
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  for (Node* node : {static_cast<Node*>(scene), static_cast<Node*>(layer)}) {
    EXPECT_EQ(node->getContentSize(), Size(800, 600));
    // If this anchor counted for the position, the corner would land at (10 - 400, 0 - 300) =
    // (-390, -300).
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 0);
    expectRect(node->boundingBox(), {10, 0, 800, 600});
  }
}

// ---- Order and drawing

TEST(NodeOrder, ChildrenDrawByZOrderThenArrivalNegativeBehindParent) {
  EventLog log;
  auto* parent = makeRecording<Node>("parent", &log);
  parent->retain();
  struct Child {
    const char* name;
    int z;
  };
  // Two pairs share a z-order, so arrival has to decide within them: b-1 before e-1, and a0 before
  // d0.
  for (Child c : {Child{"a0", 0}, {"b-1", -1}, {"c2", 2}, {"d0", 0}, {"e-1", -1}}) {
    parent->addChild(makeRecording<Node>(c.name, &log), c.z);
  }
  RenderQueue queue;
  parent->visit(queue, Affine::identity(), false);
  EXPECT_EQ(namesWith(log, "draw"), (std::vector<std::string>{"b-1", "e-1", "parent", "a0", "d0", "c2"}));

  // Reordering puts the child last among its new z-order; hidden subtrees draw nothing.
  log.clear();
  parent->reorderChild(parent->getChildByName("a0"), -1);
  parent->getChildByName("c2")->setVisible(false);
  parent->visit(queue, Affine::identity(), false);
  EXPECT_EQ(namesWith(log, "draw"), (std::vector<std::string>{"b-1", "e-1", "a0", "parent", "d0"}));
  // The child list itself is sorted by z-order, and the hidden c2 keeps its place in it: hiding
  // skips the drawing without removing the child.
  const auto& children = parent->getChildren();
  EXPECT_EQ(children.front()->getName(), "b-1");
  EXPECT_EQ(children.back()->getName(), "c2");
  parent->release();
}

TEST(NodeOrder, TagsNamesAndRemovalByTag) {
  Node* parent = Node::create();
  Node* tagged = Node::create();
  Node* named = Node::create();
  named->setName("hero");
  parent->addChild(tagged, 0, 7);
  parent->addChild(named);
  EXPECT_EQ(parent->getChildByTag(7), tagged);
  EXPECT_EQ(parent->getChildByName("hero"), named);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);
  EXPECT_EQ(parent->getChildByName("nobody"), nullptr);
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST(NodeOrder, AddingANodeThatHasAParentIsRefusedWithOneErrorLine) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = Node::create();
  first->addChild(child);
  // The counter is shared by the whole process, so the test compares against its value at this
  // point instead of zero.
  int errors = Log::errorCount();
  second->addChild(child);
  second->addChild(nullptr);
  // first has no parent, so the check for an existing parent cannot catch this call or the next
  // one; they need checks for the node itself and for its ancestors.
  first->addChild(first);
  child->addChild(first);  // a loop through the parent
  EXPECT_EQ(Log::errorCount(), errors + 4);
  EXPECT_EQ(child->getChildrenCount(), 0u);
  EXPECT_EQ(child->getParent(), first);
  EXPECT_EQ(second->getChildrenCount(), 0u);
}

// ---- Appearance

TEST(NodeAppearance, OpacityAndColourCascadeUnlessTheParentStopsIt) {
  Node* root = Node::create();
  Node* middle = Node::create();
  Node* leaf = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  // Displayed values multiply down the tree: 128 * 128 / 255 gives 64 for the leaf, and its colour
  // becomes 255 * 128 / 255 = 128, 0 and 128 by channel.
  root->setOpacity(128);
  middle->setOpacity(128);
  root->setColor({255, 0, 128});
  leaf->setColor({128, 255, 255});
  EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
  EXPECT_EQ(leaf->getDisplayedColor(), Color(128, 0, 128));
  // The switch governs what a node passes down, not what it takes: the leaf returns to its own
  // values, while the middle node still shows the root's opacity in its 64.
  middle->setCascadeOpacityEnabled(false);
  middle->setCascadeColorEnabled(false);
  EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
  EXPECT_EQ(leaf->getDisplayedColor(), Color(128, 255, 255));
  EXPECT_EQ(middle->getDisplayedOpacity(), 64);
}

// ---- Life on stage

TEST(NodeStage, EnterAndExitReachTheWholeSubtree) {
  EventLog log;
  Scene* scene = runningScene();
  auto* branch = makeRecording<Node>("branch", &log);
  // Neither node is on stage yet, so this logs no enter; both calls come when the branch joins the
  // running scene, parent first.
  branch->addChild(makeRecording<Node>("leaf", &log));
  EXPECT_FALSE(branch->isOnStage());
  scene->addChild(branch);
  EXPECT_TRUE(branch->isOnStage());
  EXPECT_TRUE(branch->getChildByName("leaf")->isOnStage());
  // A child added under a node on stage enters at once.
  auto* late = makeRecording<Node>("late", &log);
  branch->addChild(late);
  EXPECT_EQ(namesWith(log, "enter"), (std::vector<std::string>{"branch", "leaf", "late"}));
  EXPECT_EQ(namesWith(log, "entered"), (std::vector<std::string>{"branch", "leaf", "late"}));

  branch->retain();
  // False leaves out the cleanup, so the subtree gets its exit calls and nothing else. late goes
  // off stage with its parent although it stays a child of the branch.
  branch->removeFromParent(false);
  EXPECT_EQ(namesWith(log, "exit"), (std::vector<std::string>{"branch", "leaf", "late"}));
  EXPECT_TRUE(namesWith(log, "cleanup").empty());
  EXPECT_FALSE(late->isOnStage());
  EXPECT_EQ(branch->getParent(), nullptr);
  branch->release();
}

TEST(NodeStage, ANodeMayRemoveItselfOrASiblingWhileTheTreeEnters) {
  // Changes its parent's child list while the parent is still walking it to pass on the enter
  // call. The base onEnter() runs first, so the node has fully entered before it leaves again.
  struct Remover : Node {
    Node* victim = nullptr;
    void onEnter() override {
      Node::onEnter();
      if (victim) victim->removeFromParent();
      removeFromParent();
    }
  };
  Scene* scene = runningScene();
  Node* group = Node::create();
  auto* remover = new Remover;
  remover->releaseLater();
  Node* sibling = Node::create();
  // Watches the sibling without holding it, so it can tell when the last reference goes.
  WeakRef<Node> watch(sibling);
  remover->victim = sibling;
  group->addChild(remover);
  group->addChild(sibling);
  // The remover comes first in the group, so it takes out a sibling that the walk has not reached
  // yet, and then itself.
  scene->addChild(group);
  EXPECT_EQ(group->getChildrenCount(), 0u);
  ReleasePool::drain();
  EXPECT_TRUE(watch.expired());
}

TEST(NodeStage, CreatedNodesGoAtTheDrainUnlessHeld) {
  Node* parent = Node::create();
  parent->retain();
  Node* kept = Node::create();
  Node* dropped = Node::create();
  WeakRef<Node> keptRef(kept), droppedRef(dropped);
  parent->addChild(kept);
  // One reference is the pool's and one the parent's. The drain takes the first, which leaves kept
  // at one and dropped at zero.
  EXPECT_EQ(kept->refCount(), 2);
  ReleasePool::drain();
  EXPECT_TRUE(droppedRef.expired());
  EXPECT_FALSE(keptRef.expired());
  // The parent held the last reference, so the node dies here at once, without another drain.
  parent->removeChild(kept);
  EXPECT_TRUE(keptRef.expired());
  parent->release();
}

// ---- Timers follow the stage

TEST(NodeTimers, TimersOffStageWaitAndCleanupStopsTheSubtree) {
  Scene* scene = runningScene();
  Node* branch = Node::create();
  Node* leaf = Node::create();
  branch->addChild(leaf);
  int branchTicks = 0, leafTicks = 0;
  // Without an interval the timer fires once a step. Both nodes use the name "tick", so names must
  // be kept apart by node.
  branch->schedule("tick", [&](float) { ++branchTicks; });
  leaf->schedule("tick", [&](float) { ++leafTicks; });
  step(3);
  EXPECT_EQ(branchTicks + leafTicks, 0);  // off stage: waiting

  scene->addChild(branch);
  step(3);
  EXPECT_EQ(branchTicks, 3);
  EXPECT_EQ(leafTicks, 3);

  // Removed without cleanup: paused, and running again once back on stage.
  branch->retain();
  branch->removeFromParent(false);
  step(3);
  EXPECT_EQ(leafTicks, 3);
  scene->addChild(branch);
  step(1);
  EXPECT_EQ(leafTicks, 4);

  // With cleanup the whole subtree's timers are gone, even after coming back.
  branch->removeFromParent(true);
  EXPECT_FALSE(leaf->isScheduled("tick"));
  // Coming back on stage resumes paused timers but does not bring back those that cleanup removed,
  // so both counts stay at 4.
  scene->addChild(branch);
  step(3);
  EXPECT_EQ(branchTicks, 4);
  EXPECT_EQ(leafTicks, 4);
  branch->release();
}

TEST(NodeTimers, UpdateAndMemberTimersRunOnStageAndStopWhenTheNodeGoes) {
  struct Ticker : Node {
    int updates = 0, ticks = 0;
    void update(float) override { ++updates; }
    void tick(float) { ++ticks; }
  };
  Scene* scene = runningScene();
  auto* ticker = new Ticker;
  ticker->releaseLater();
  scene->addChild(ticker);
  ticker->scheduleUpdate();
  ticker->schedule(&Ticker::tick, 0.1f);
  EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
  // Twelve steps are 0.2 s: twelve updates, and two ticks at an interval of 0.1 s.
  step(12);
  EXPECT_EQ(ticker->updates, 12);
  EXPECT_EQ(ticker->ticks, 2);
  ticker->unschedule(&Ticker::tick);
  ticker->pauseSchedulerAndActions();
  step(6);
  EXPECT_EQ(ticker->updates, 12);
  ticker->resumeSchedulerAndActions();
  // Time spent paused is not made up for: one step gives one update, not the six that were missed.
  step(1);
  EXPECT_EQ(ticker->updates, 13);
  EXPECT_EQ(ticker->ticks, 2);
  // Destroyed without cleanup: the scheduler forgets it rather than calling a dead node.
  WeakRef<Node> watch(ticker);
  // With no cleanup the update is still registered when the drain destroys the node, so the
  // destruction itself has to take it out of the scheduler before the next steps.
  ticker->removeFromParent(false);
  ReleasePool::drain();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(Director::shared().getScheduler().hasUpdate(ticker));
  step(2);
}

// ---- Actions follow the stage

TEST(NodeActions, ActionsOffStageWaitPauseOnExitAndStopWithCleanup) {
  Scene* scene = runningScene();
  Node* branch = Node::create();
  Node* leaf = Node::create();
  branch->addChild(leaf);
  leaf->runAction(MoveBy::create(1.0f, {60, 0}));
  step(10);
  EXPECT_EQ(leaf->getPositionX(), 0);  // off stage: waiting
  EXPECT_EQ(leaf->numberOfRunningActions(), 1u);

  scene->addChild(branch);
  step(10);
  EXPECT_NEAR(leaf->getPositionX(), 10, 1e-3);

  branch->retain();
  branch->removeFromParent(false);
  step(10);
  EXPECT_NEAR(leaf->getPositionX(), 10, 1e-3);  // paused with its node
  scene->addChild(branch);
  step(10);
  // The action goes on from the 10 it had reached; the ten steps off stage do not count towards
  // its second.
  EXPECT_NEAR(leaf->getPositionX(), 20, 1e-3);

  branch->removeFromParent(true);
  EXPECT_EQ(leaf->numberOfRunningActions(), 0u);
  branch->release();
}

TEST(NodeTimers, ANodeMayRemoveItselfInsideItsOwnTimer) {
  // The node is held during its own call, so it may still look at itself afterwards.
  struct Leaver : Node {
    // Points at a variable of the test, because the node is gone by the time the result is
    // checked.
    bool* sawItselfOff = nullptr;
    void update(float) override {
      removeFromParent();
      *sawItselfOff = !isOnStage() && getParent() == nullptr;
    }
  };
  Scene* scene = runningScene();
  bool sawItselfOff = false;
  auto* leaver = new Leaver;
  leaver->sawItselfOff = &sawItselfOff;
  WeakRef<Node> watch(leaver);
  scene->addChild(leaver);
  // Has to follow addChild(): released earlier, the count would drop from one to zero and destroy
  // the node.
  leaver->release();  // the scene holds the only reference now
  leaver->scheduleUpdate();
  Node* quitter = Node::create();
  scene->addChild(quitter);
  quitter->schedule("quit", [quitter](float) { quitter->removeFromParent(); });
  // Takes the pool's reference to quitter, so its removal during the step drops the scene's last
  // hold while its own callback is running.
  ReleasePool::drain();
  step(1);
  EXPECT_TRUE(sawItselfOff);
  // No drain comes between the step and this check, so the hold taken for the call must have ended
  // within the step.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}
