#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace stage;

namespace {

using Calls = std::vector<std::string>;

// Writes "NAME began|moved|ended|cancelled ID" and claims when told to.
class Recorder : public TouchHandler {
 public:
  Recorder(std::string name, Calls* log, bool claims = true) : name_(std::move(name)), log_(log), claims_(claims) {}
  bool onTouchBegan(Touch* touch) override {
    note("began", touch);
    if (onBegan) onBegan();
    return claims_;
  }
  void onTouchMoved(Touch* touch) override { note("moved", touch); }
  void onTouchEnded(Touch* touch) override { note("ended", touch); }
  void onTouchCancelled(Touch* touch) override { note("cancelled", touch); }
  bool onWheel(Vec2, float, float dy) override {
    log_->push_back(name_ + " wheel");
    return claims_;
  }
  std::function<void()> onBegan;

 private:
  void note(const char* what, Touch* touch) {
    log_->push_back(name_ + " " + what + " " + std::to_string(touch->getId()));
  }
  std::string name_;
  Calls* log_;
  bool claims_;
};

}  // namespace

TEST(TouchDispatcher, BeganIsOfferedByPriorityThenArrivalAndOnlyClaimersFollow) {
  Calls log;
  TouchDispatcher dispatcher;
  Recorder late("late", &log, false), first("first", &log), tieA("tieA", &log, false), tieB("tieB", &log);
  dispatcher.addTargetedHandler(&late, 5, false);
  dispatcher.addTargetedHandler(&tieA, 0, false);
  dispatcher.addTargetedHandler(&first, -10, false);
  dispatcher.addTargetedHandler(&tieB, 0, false);
  dispatcher.touchBegan(1, {10, 10});
  dispatcher.touchMoved(1, {12, 10});
  dispatcher.touchEnded(1, {14, 10});
  EXPECT_EQ(log, (Calls{"first began 1", "tieA began 1", "tieB began 1", "late began 1", "first moved 1",
                      "tieB moved 1", "first ended 1", "tieB ended 1"}));
  EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST(TouchDispatcher, ASwallowingClaimerHidesTheTouchFromLowerHandlers) {
  struct Case {
    bool claims, swallows;
    Calls expected;
  };
  const Case cases[] = {
      {true, true, {"top began 1", "top ended 1"}},
      {true, false, {"top began 1", "below began 1", "top ended 1", "below ended 1"}},
      // Swallowing only matters for a touch the handler claimed.
      {false, true, {"top began 1", "below began 1", "below ended 1"}},
  };
  for (const Case& c : cases) {
    Calls log;
    TouchDispatcher dispatcher;
    Recorder top("top", &log, c.claims), below("below", &log);
    dispatcher.addTargetedHandler(&top, 0, c.swallows);
    dispatcher.addTargetedHandler(&below, 1, false);
    dispatcher.touchBegan(1, {});
    dispatcher.touchEnded(1, {});
    EXPECT_EQ(log, c.expected) << c.claims << c.swallows;
  }
}

TEST(TouchDispatcher, TouchesKeepTheirOwnClaimersAndLocations) {
  Calls log;
  TouchDispatcher dispatcher;
  struct Where : TouchHandler {
    Vec2 start, previous, now;
    bool onTouchBegan(Touch* t) override { return t->getId() == 2; }
    void onTouchMoved(Touch* t) override {
      start = t->getStartLocation();
      previous = t->getPreviousLocation();
      now = t->getLocation();
    }
  } where;
  Recorder one("one", &log);
  dispatcher.addTargetedHandler(&where, 0, true);
  dispatcher.addTargetedHandler(&one, 1, true);
  dispatcher.touchBegan(1, {1, 1});
  dispatcher.touchBegan(2, {5, 5});
  dispatcher.touchMoved(2, {6, 5});
  dispatcher.touchMoved(2, {8, 4});
  dispatcher.touchMoved(1, {2, 2});
  dispatcher.touchMoved(3, {0, 0});  // never began: dropped
  EXPECT_EQ(where.start, Vec2(5, 5));
  EXPECT_EQ(where.previous, Vec2(6, 5));
  EXPECT_EQ(where.now, Vec2(8, 4));
  EXPECT_EQ(log, (Calls{"one began 1", "one moved 1"}));
  // A second began on an id that is down cancels the first touch.
  int errors = Log::errorCount();
  dispatcher.touchBegan(1, {3, 3});
  EXPECT_EQ(Log::errorCount(), errors + 1);
  dispatcher.cancelAllTouches();
  EXPECT_EQ(log, (Calls{"one began 1", "one moved 1", "one cancelled 1", "one began 1", "one cancelled 1"}));
  EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST(TouchDispatcher, HandlersAddedOrRemovedDuringDispatchAreSafe) {
  Calls log;
  TouchDispatcher dispatcher;
  Recorder first("first", &log, false), removed("removed", &log), added("added", &log);
  // The first handler adds a handler ahead of everybody and removes the next one.
  first.onBegan = [&] {
    dispatcher.addTargetedHandler(&added, -5, false);
    dispatcher.removeHandler(&removed);
  };
  dispatcher.addTargetedHandler(&first, 0, false);
  dispatcher.addTargetedHandler(&removed, 1, false);
  dispatcher.touchBegan(1, {});
  dispatcher.touchEnded(1, {});
  EXPECT_EQ(log, (Calls{"first began 1"}));
  first.onBegan = nullptr;
  dispatcher.touchBegan(2, {});
  EXPECT_EQ(log, (Calls{"first began 1", "added began 2", "first began 2"}));
}

TEST(TouchDispatcher, ReRegisteringKeepsAClaimAndRemovingEndsIt) {
  Calls log;
  TouchDispatcher dispatcher;
  Recorder a("a", &log), b("b", &log);
  dispatcher.addTargetedHandler(&a, 0, false);
  dispatcher.addTargetedHandler(&b, 1, false);
  dispatcher.touchBegan(1, {});
  dispatcher.addTargetedHandler(&a, 2, true);  // now after b, swallowing
  dispatcher.removeHandler(&b);
  dispatcher.touchEnded(1, {});
  EXPECT_EQ(log, (Calls{"a began 1", "b began 1", "a ended 1"}));
  EXPECT_EQ(dispatcher.handlerCount(), 1u);
}

TEST(TouchDispatcher, ALayerFollowsTheStageAndMayGoInsideItsOwnCallBack) {
  struct Closer : Layer {
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchEnded(Touch*) override { removeFromParent(); }
  };
  Scene* scene = Scene::create();
  Director::shared().runWithScene(scene);
  auto* layer = new Closer;
  layer->releaseLater();
  WeakRef<Node> watch(layer);
  layer->setTouchEnabled(true);
  TouchDispatcher& dispatcher = TouchDispatcher::shared();
  EXPECT_FALSE(dispatcher.hasHandler(layer));  // off stage
  scene->addChild(layer);
  EXPECT_TRUE(dispatcher.hasHandler(layer));
  layer->setTouchEnabled(false);
  EXPECT_FALSE(dispatcher.hasHandler(layer));
  layer->setTouchEnabled(true);
  ReleasePool::drain();
  dispatcher.touchBegan(1, {});
  dispatcher.touchEnded(1, {});
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(dispatcher.handlerCount(), 0u);
}

TEST(TouchDispatcher, WheelGoesByPriorityUntilConsumed) {
  Calls log;
  TouchDispatcher dispatcher;
  Recorder pass("pass", &log, false), take("take", &log), never("never", &log);
  dispatcher.addWheelHandler(&never, 3);
  dispatcher.addWheelHandler(&take, 2);
  dispatcher.addWheelHandler(&pass, 1);
  EXPECT_TRUE(dispatcher.dispatchWheel({}, 0, 1));
  EXPECT_EQ(log, (Calls{"pass wheel", "take wheel"}));
  dispatcher.removeWheelHandler(&take);
  dispatcher.removeWheelHandler(&never);
  EXPECT_FALSE(dispatcher.dispatchWheel({}, 0, 1));
}

TEST(TouchDispatcher, LayersChangePriorityAndSwallowingWhileOnStage) {
  struct Taker : Layer {
    Calls* log = nullptr;
    bool onTouchBegan(Touch*) override {
      log->push_back(getName());
      return true;
    }
  };
  Calls log;
  Scene* scene = Scene::create();
  Director::shared().runWithScene(scene);
  Taker* layers[2];
  for (int i = 0; i < 2; ++i) {
    layers[i] = new Taker;
    layers[i]->releaseLater();
    layers[i]->log = &log;
    layers[i]->setName(i == 0 ? "front" : "back");
    layers[i]->setTouchEnabled(true);
    scene->addChild(layers[i]);
  }
  Taker* front = layers[0];
  front->setTouchPriority(-10);
  auto tap = [&] {
    log.clear();
    TouchDispatcher::shared().touchBegan(1, {});
    TouchDispatcher::shared().touchEnded(1, {});
    return log;
  };
  EXPECT_EQ(tap(), (Calls{"front"}));  // layers swallow by default
  front->setSwallowsTouches(false);
  EXPECT_EQ(tap(), (Calls{"front", "back"}));
  front->setTouchPriority(10);
  EXPECT_EQ(tap(), (Calls{"back"}));
}

// Pop-ups of one priority stacked over each other: the one drawn on top must be
// asked first, whatever order they registered in.
TEST(TouchDispatcher, EqualPrioritiesAreOfferedFromTheTopOfTheDrawingDown) {
  struct Passer : Layer {
    Calls* log = nullptr;
    bool onTouchBegan(Touch*) override {
      log->push_back(getName());
      return false;
    }
  };
  Calls log;
  Scene* scene = Scene::create();
  Director::shared().runWithScene(scene);
  auto make = [&](const char* name, Node* parent, int z) {
    auto* layer = new Passer;
    layer->releaseLater();
    layer->log = &log;
    layer->setName(name);
    layer->setTouchEnabled(true);
    parent->addChild(layer, z);
    return layer;
  };
  Passer* bottom = make("bottom", scene, 0);
  Passer* top = make("top", scene, 0);
  make("behindTop", top, -1);
  make("overBottom", bottom, 5);
  auto offers = [&] {
    log.clear();
    TouchDispatcher::shared().touchBegan(1, {});
    TouchDispatcher::shared().touchEnded(1, {});
    return log;
  };
  EXPECT_EQ(offers(), (Calls{"top", "behindTop", "overBottom", "bottom"}));
  bottom->setZOrder(1);
  EXPECT_EQ(offers(), (Calls{"overBottom", "bottom", "top", "behindTop"}));
}
