// Real touches through the shared dispatcher onto laid-out touch-node trees:
// priority and swallowing through nested nodes, hidden and disabled nodes,
// blocking nodes, moving off and back, forwarding to the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/BasWidget.h"
#include "tests/game/ui/UiFixture.h"

using uilib::AnchorType;
using uilib::BasWidget;
using uilib::TouchNode;

namespace {

using TouchTest = uitest::UiFixture;

// Records the click call-backs it receives: the sender's name and the location.
struct Clicks : stage::RefCounted {
  std::vector<std::string> senders;
  stage::Vec2 lastLocation;
  void onClick(stage::Node* sender, void* data) {
    senders.push_back(sender->getName());
    // The click passes its location as an untyped pointer, and it is copied here during the call.
    // Whatever raises a click must pass a Vec2, or this cast reads the wrong type.
    lastLocation = *static_cast<stage::Vec2*>(data);
  }
};

// A widget that records its touch events, and may consume its children's releases.
struct EventWidget : BasWidget {
  std::vector<std::string> events;
  bool consumeReleases = false;
  // The press, in and out handlers record the event without calling the base class.
  void touchPressEvent(stage::Touch*) override { events.push_back("press"); }
  void touchMoveInEvent(stage::Touch*) override { events.push_back("in"); }
  void touchMoveOutEvent(stage::Touch*) override { events.push_back("out"); }
  void touchReleaseEvent(stage::Touch* touch) override {
    events.push_back(isTouchInside() ? "release inside" : "release outside");
    // The base class raises the click, so this call has to stay for the tests that count senders.
    BasWidget::touchReleaseEvent(touch);
  }
  void listenerPressEvent(stage::Touch*) override { events.push_back("child press"); }
  void listenerMoveEvent(stage::Touch*) override { events.push_back("child move"); }
  // Returning true tells the child that its release has been used, and the child then raises no
  // click.
  bool listenerReleaseEvent(stage::Touch*) override {
    events.push_back("child release");
    return consumeReleases;
  }
};

class NestedTouchTest : public TouchTest {
 protected:
  // root 400 x 300 > panel (inset 100) > button 50 x 50 in the middle, all touchable.
  void SetUp() override {
    TouchTest::SetUp();
    root = makeRoot(400, 300);
    root->setName("root");
    panel = add(root, "panel");
    panel->setFill("parent");
    // The panel covers 100 to 300 across and 100 to 200 up, and the button 175 to 225 by 125 to
    // 175. The touch points in the tests below are chosen from these ranges.
    panel->setMargins(100);
    button = add(panel, "button");
    button->setPreferedSize({50, 50});
    button->setCenterIn("parent");
    root->layout(true);
  }
  EventWidget* add(TouchNode* parent, const std::string& name) {
    auto* widget = new EventWidget();
    parent->addChild(widget, 1);
    widget->setName(name);
    widget->setCanTouch(true);
    widget->setClickCB(clicks.get(), &Clicks::onClick);
    return widget;
  }
  std::vector<std::string> tapAndTakeSenders(stage::Vec2 at) {
    // The record is emptied first, so the result holds the senders of this tap alone.
    clicks->senders.clear();
    tap(at);
    return clicks->senders;
  }

  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  BasWidget* root = nullptr;
  EventWidget* panel = nullptr;
  EventWidget* button = nullptr;
  using Senders = std::vector<std::string>;
};

}  // namespace

TEST_F(NestedTouchTest, TheDeepestNodeUnderTheTouchTakesItAndSwallowsIt) {
  // The fixture gives only the panel and the button a click call-back, so the root needs its own
  // here. The points then lie in the button, in the panel alone, in the root alone and outside
  // everything. One sender for each tap shows that the touch is swallowed.
  root->setCanTouch(true);
  root->setClickCB(clicks.get(), &Clicks::onClick);
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"button"});
  EXPECT_EQ(clicks->lastLocation, stage::Vec2(200, 150));
  EXPECT_EQ(tapAndTakeSenders({120, 120}), Senders{"panel"});
  EXPECT_EQ(tapAndTakeSenders({50, 50}), Senders{"root"});
  EXPECT_EQ(tapAndTakeSenders({500, 500}), Senders{});
}

TEST_F(NestedTouchTest, HiddenDisabledOrUntouchableNodesLetTheTouchThrough) {
  struct Case {
    const char* what;
    void (*change)(EventWidget* panel, EventWidget* button);
    // An empty list means that no click was raised. The root has no call-back in this test, so it
    // cannot appear.
    std::vector<std::string> senders;
  };
  const Case cases[] = {
      {"button not touchable", [](EventWidget*, EventWidget* b) { b->setCanTouch(false); }, {"panel"}},
      {"button hidden", [](EventWidget*, EventWidget* b) { b->setVisible(false); }, {"panel"}},
      {"button disabled", [](EventWidget*, EventWidget* b) { b->setEnabled(false); }, {"panel"}},
      {"panel hidden", [](EventWidget* p, EventWidget*) { p->setVisible(false); }, {}},
      {"panel disabled (so is the button)", [](EventWidget* p, EventWidget*) { p->setEnabled(false); }, {}},
      {"panel disabled, button enabled again",
       [](EventWidget* p, EventWidget* b) {
         // Enabling the button does not lift the state of its parent: a node counts as enabled
         // only while the nodes above it are too.
         p->setEnabled(false);
         b->setEnabled(true);
       },
       {}},
  };
  for (const Case& c : cases) {
    // The cases share one tree and their changes last, so all three flags are set back before
    // each.
    for (EventWidget* w : {panel, button}) {
      w->setCanTouch(true);
      w->setVisible(true);
      w->setEnabled(true);
    }
    c.change(panel, button);
    EXPECT_EQ(tapAndTakeSenders({200, 150}), c.senders) << c.what;
  }
}

TEST_F(NestedTouchTest, AMoveOffAndBackReportsOutAndInAndTheBaseStillClicks) {
  press({200, 150});
  EXPECT_TRUE(button->isPressed());
  // This point is still inside the button, so nothing is recorded. Only crossing the border
  // counts: (300, 200) is out, (205, 150) is in again and (390, 290) is out.
  move({210, 160});
  move({300, 200});
  move({205, 150});
  move({390, 290});
  release({390, 290});
  EXPECT_EQ(button->events, (Senders{"press", "out", "in", "out", "release outside"}));
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks->senders, Senders{"button"});  // a plain node clicks wherever the touch ends
  // The touch belongs to the button from the press on, so the panel hears nothing even while the
  // finger is over it.
  EXPECT_TRUE(panel->events.empty());
}

TEST_F(NestedTouchTest, ACancelledTouchDoesNotRelease) {
  press({200, 150});
  // Cancelling reports a move out and clears the pressed state, but there is no release event and
  // so no click.
  stage::TouchDispatcher::shared().cancelAllTouches();
  EXPECT_EQ(button->events, (Senders{"press", "out"}));
  EXPECT_FALSE(button->isPressed());
  EXPECT_TRUE(clicks->senders.empty());
}

TEST_F(NestedTouchTest, AForwardingChildReportsToItsParentWhichMayConsumeTheRelease) {
  // With forwarding on, the parent hears about the child's touches through its listener methods.
  // It returns false for the release here, so the click still follows.
  button->setForwardToParent(true);
  tap({200, 150});
  EXPECT_EQ(panel->events, (Senders{"child press", "child release"}));
  EXPECT_EQ(clicks->senders, Senders{"button"});

  panel->events.clear();
  clicks->senders.clear();
  panel->consumeReleases = true;
  press({200, 150});
  // The point is still inside the button. The listener is told of every move, not only of those
  // that cross the border.
  move({201, 150});
  release({201, 150});
  EXPECT_EQ(panel->events, (Senders{"child press", "child move", "child release"}));
  EXPECT_TRUE(clicks->senders.empty());
}

TEST_F(NestedTouchTest, ABlockingNodeTakesTouchesAnywhereAndPressesOnlyWhenTouchable) {
  auto* modal = add(root, "modal");
  modal->setPreferedSize({10, 10});
  modal->setLeft("parent", AnchorType::Left);
  modal->setBottom("parent", AnchorType::Bottom);
  // The low number puts this node ahead of the panel and the button. It covers only the corner up
  // to (10, 10), so a tap at (200, 150) tests blocking outside its own area.
  modal->touchPriority = -2000;
  modal->setBlockEvent(true);
  modal->setCanTouch(false);
  root->layout(true);

  // While it cannot be touched, the blocking node still swallows the tap but gets no event itself,
  // and neither does anything below it.
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{});
  EXPECT_TRUE(modal->events.empty());
  EXPECT_TRUE(button->events.empty());

  modal->setCanTouch(true);
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"modal"});
  // Once touchable it is pressed although the tap is far outside its rectangle, which is why the
  // release counts as outside. The click is raised all the same.
  EXPECT_EQ(modal->events, (Senders{"press", "release outside"}));

  modal->setVisible(false);
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"button"});
  modal->setVisible(true);
  root->setVisible(false);  // a modal under a hidden screen blocks nothing
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{});
  root->setVisible(true);
  // The panel is a sibling of the blocking node, not a parent, so hiding it does not stop the
  // blocking.
  panel->setVisible(false);
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"modal"});
}

// Two dialogs of one priority over each other: the later one is drawn on top
// and takes the touch, though the name of the one below sorts first.
TEST_F(NestedTouchTest, OfTwoBlockingSiblingsTheOneDrawnOnTopTakesTheTouch) {
  EventWidget* dialogs[2];
  // Names are compared as text, so "n105" sorts before "n95" because '1' is less than '9'. An
  // order taken from the names would pick the wrong dialog.
  const char* names[] = {"n105", "n95"};
  for (int i = 0; i < 2; ++i) {
    dialogs[i] = add(root, names[i]);
    dialogs[i]->setFill("parent");
    dialogs[i]->touchPriority = -500;
    dialogs[i]->setBlockEvent(true);
  }
  root->layout(true);
  EXPECT_EQ(tapAndTakeSenders({10, 10}), Senders{"n95"});
  // Both dialogs were added with order 1, so 2 brings the first to the front. The next tap follows
  // the new order without another layout.
  dialogs[0]->setZOrder(2);
  EXPECT_EQ(tapAndTakeSenders({10, 10}), Senders{"n105"});
}

TEST_F(NestedTouchTest, NodesOffStageTakeNoTouchesAndRejoinWhenTheyComeBack) {
  // Removal could drop the last reference to the root, so the test holds one until the scene has
  // taken the node back.
  root->retain();
  root->removeFromParent(true);
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{});
  scene->addChild(root);
  root->release();
  // No layout is run in between: coming back on stage is enough for the nodes to take touches
  // again.
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"button"});
}

TEST_F(NestedTouchTest, AChildJoiningATreeOnStageWaitsForTheLayoutToTakeTouches) {
  EventWidget* late = add(button, "late");
  late->setFill("parent");
  // Registration waits for the layout because the priority is worked out there. Until then the
  // button below still takes the tap.
  EXPECT_FALSE(late->isRegistered());
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"button"});
  root->layout(true);
  // One less than the button's priority means that the new child is asked first.
  EXPECT_EQ(late->touchPriority, button->touchPriority - 1);
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{"late"});
}

TEST_F(NestedTouchTest, ALayoutDuringAPressKeepsTheTouch) {
  press({200, 150});
  // Layout works on priorities and registration while the finger is down. It must not drop the
  // touch in progress, or the release would raise no click.
  root->layout(true);
  release({200, 150});
  EXPECT_EQ(clicks->senders, Senders{"button"});
}

TEST_F(NestedTouchTest, TheHitTestFollowsScaleAndPosition) {
  // At half scale the button's centre moves from (200, 150) to (100, 75). The old point is now at
  // the far corner of the shrunken root, clear of both panel and button.
  root->setScale(0.5f);
  EXPECT_EQ(tapAndTakeSenders({100, 75}), Senders{"button"});
  EXPECT_EQ(tapAndTakeSenders({200, 150}), Senders{});
  // The position is given in stage coordinates, not in the button's own space, and a hidden button
  // contains no position at all.
  EXPECT_TRUE(button->containClickPosition(100, 75));
  button->setVisible(false);
  EXPECT_FALSE(button->containClickPosition(100, 75));
}
