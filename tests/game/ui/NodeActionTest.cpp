// Entrance and exit actions stepped by the director: where each kind starts and
// ends, the stagger and the finish call-back, the easing table, the factory, and
// the endless effects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/actions/MoveTo.h"
#include "engine/content/Files.h"
#include "engine/platform/Renderer.h"
#include "game/actors/BasAnimSprite.h"
#include "game/resources/UiResMgr.h"
#include "game/ui/AnimEffectAction.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasWidget.h"
#include "game/ui/UiNodeActionFactory.h"
#include "tests/game/ui/UiFixture.h"

using uilib::BasNodeAction;
using uilib::BasWidget;
using uilib::TouchNode;
using uilib::UiNodeActionFactory;

namespace {

// Counts finish call-backs and keeps the node they named.
struct Finishes : stage::RefCounted {
  // A count rather than a flag, so that a call-back coming twice shows up as well as one that
  // never comes.
  int count = 0;
  stage::Node* node = nullptr;
  void onFinished(stage::Node* sender, void*) {
    ++count;
    node = sender;
  }
};

class NodeActionTest : public uitest::UiFixture {
 protected:
  // A 400 x 300 root with count widgets of 100 x 50 centred in it.
  void build(int count) {
    // Replaces root but appends to widgets, so a test that builds again clears the list first. The
    // widgets reach their places only with the layout the caller runs afterwards.
    root = makeRoot(400, 300);
    for (int i = 0; i < count; ++i) {
      auto* widget = new BasWidget();
      root->addChild(widget, 1);
      widget->setPreferedSize({100, 50});
      widget->setCenterIn("parent");
      widgets.push_back(widget);
    }
  }
  // Makes an action that reports to finishes and names root as the sender. Call build() first,
  // since root is null until then, and pass a name the factory knows, because the result is used
  // without a null check.
  stage::Ref<BasNodeAction> action(const char* name) {
    stage::Ref<BasNodeAction> made(UiNodeActionFactory::getInstance()->getMoveActionByName(name));
    made->setFinishCB(finishes.get(), &Finishes::onFinished, root);
    return made;
  }
  // The iterators point at BasWidget pointers, so the braces choose the vector's range
  // constructor, which converts each pointer to its TouchNode base.
  std::vector<TouchNode*> nodes() const { return {widgets.begin(), widgets.end()}; }

  stage::Ref<Finishes> finishes = stage::Ref<Finishes>::adopt(new Finishes);
  BasWidget* root = nullptr;
  std::vector<BasWidget*> widgets;
};

struct Placement {
  stage::Vec2 position;
  float scaleX, scaleY;
};

// Compares with a small tolerance because positions and scales come out of float steps; what names
// the failing table row in the message.
void expectPlacement(const stage::Node* node, const Placement& p, const std::string& what) {
  EXPECT_NEAR(node->getPositionX(), p.position.x, 0.01f) << what;
  EXPECT_NEAR(node->getPositionY(), p.position.y, 0.01f) << what;
  EXPECT_NEAR(node->getScaleX(), p.scaleX, 0.001f) << what;
  EXPECT_NEAR(node->getScaleY(), p.scaleY, 0.001f) << what;
}

}  // namespace

// ---- Stagger and timing

TEST_F(NodeActionTest, NodesStartOneIntervalApartAndOnlyTheLastFinishesWhateverTheCurve) {
  // Code 0 is linear and 16 bounces out, as the easing table below shows. The exact waiting
  // positions are checked for the linear run alone; the finish time has to be the same for both.
  for (int ease : {0, 16}) {
    finishes->count = 0;
    widgets.clear();
    build(3);
    root->layout(true);
    stage::Ref<BasNodeAction> in = action("movein");
    in->ease = ease;
    in->doAction(nodes());
    // Positions are centres: the parent's width of 400 plus half the widget's 100 puts its left
    // edge just at the parent's right edge.
    const float start = 450;  // right of the parent
    step(3);                  // 0.05 s: unless a curve bends the delays too, the second node has only waited
    EXPECT_LT(widgets[0]->getPositionX(), start) << ease;
    if (ease == 0) {
      EXPECT_FLOAT_EQ(widgets[1]->getPositionX(), start);
    }
    // Four steps are about 0.067 s, past the second node's delay of 0.05 s but short of the
    // third's 0.10 s.
    step(1);
    EXPECT_LT(widgets[1]->getPositionX(), start) << ease;
    if (ease == 0) {
      EXPECT_FLOAT_EQ(widgets[2]->getPositionX(), start);
    }
    // This makes 35 steps in all, one short of the end, so the finish call-back must not have come
    // yet.
    step(31);  // 0.10 s + 0.5 s is 36 steps
    EXPECT_EQ(finishes->count, 0) << ease;
    step(1);
    EXPECT_EQ(finishes->count, 1) << ease;
    EXPECT_EQ(finishes->node, root);
    for (BasWidget* w : widgets) EXPECT_EQ(w->getPosition(), stage::Vec2(200, 150)) << ease;
    // Another second passes to show that the call-back is not repeated once the last node has
    // arrived.
    step(60);
    EXPECT_EQ(finishes->count, 1) << ease;
    // The next round builds a new root, so the old one leaves the scene first.
    root->removeFromParent(true);
  }
}

// ---- Entrance kinds

TEST_F(NodeActionTest, EachEntranceKindStartsOutsideOrShrunkAndEndsInPlace) {
  struct Case {
    int kind;
    size_t position;  // in the list
    Placement start;
    bool finishes;
  };
  // Kinds 2 and 5 send neighbours to opposite sides, which is why they are tested at both
  // positions: kind 2 starts at 400 + 100 = 500 for the first node and at -100 for the second.
  // Vertical entrances start a full widget height outside, 300 + 50 = 350 or -50. Kinds 10 and 20
  // leave the node in place and never report a finish.
  const Case cases[] = {
      {0, 0, {{450, 150}, 1, 1}, true},    {1, 0, {{-50, 150}, 1, 1}, true},   {2, 0, {{500, 150}, 1, 1}, true},
      {2, 1, {{-100, 150}, 1, 1}, true},   {3, 0, {{200, 350}, 1, 1}, true},   {4, 0, {{200, -50}, 1, 1}, true},
      {5, 0, {{200, -50}, 1, 1}, true},    {5, 1, {{200, 350}, 1, 1}, true},   {6, 0, {{200, 150}, 0, 0}, true},
      {7, 0, {{200, 150}, 0, 1}, true},    {8, 0, {{200, 150}, 1, 0}, true},   {14, 0, {{200, 350}, 0, 0}, true},
      {10, 0, {{200, 150}, 1, 1}, false},  {20, 0, {{200, 150}, 1, 1}, false},
  };
  for (const Case& c : cases) {
    std::string what = "inKind " + std::to_string(c.kind) + " at " + std::to_string(c.position);
    finishes->count = 0;
    widgets.clear();
    build(2);
    root->layout(true);
    stage::Ref<BasNodeAction> in = action("movein");
    in->inKind = c.kind;
    // Without the stagger the second node starts together with the first, so the 30 steps below,
    // 0.5 s, are enough for either position.
    in->interval = 0;
    std::vector<TouchNode*> list = nodes();
    if (c.position == 0) list.pop_back();  // the node under test is the last of its list
    in->doAction(list);
    // Checked before any step, because doAction() itself has to put the node at its start;
    // otherwise it would flash in its final place.
    expectPlacement(widgets[c.position], c.start, what);
    step(30);
    expectPlacement(widgets[c.position], {{200, 150}, 1, 1}, what);
    EXPECT_EQ(finishes->count, c.finishes ? 1 : 0) << what;
    root->removeFromParent(true);
  }
}

TEST_F(NodeActionTest, AWidgetWithAnEntrancePlaysItAfterEveryLayout) {
  build(1);
  BasWidget* widget = widgets[0];
  // The action is set before the layout, since the layout is what starts it. The layout first
  // fixes the final place, here (200, 150), and the entrance then moves the node out to 350.
  widget->moveInAction = action("movein");
  widget->moveInAction->inKind = 3;
  widget->moveInAction->ease = 16;
  widget->moveInAction->duration = 1.0f;
  root->layout(true);
  EXPECT_EQ(widget->getPosition(), stage::Vec2(200, 350));
  // The duration is now 1 s, so 30 steps are half of it and the next 30 bring the widget home.
  step(30);
  EXPECT_LT(widget->getPositionY(), 350);
  step(30);
  EXPECT_EQ(widget->getPosition(), stage::Vec2(200, 150));
  EXPECT_EQ(finishes->count, 1);
  root->layout(true);  // a second layout plays the entrance again
  EXPECT_EQ(widget->getPosition(), stage::Vec2(200, 350));
  step(60);
  EXPECT_EQ(finishes->count, 2);
}

// ---- Exit kinds

TEST_F(NodeActionTest, EachExitKindLeavesThroughItsEdgeOrShrinks) {
  struct Case {
    int kind;
    size_t position;
    Placement end;
    bool finishes;
  };
  // Vertical exits stop half a widget height outside, 300 + 25 = 325 or -25, unlike the entrances,
  // which start a full height out. Kind 12 brings the node from (10, 20) back to its laid out
  // place and kind 14 leaves it where it was; neither reports a finish.
  const Case cases[] = {
      {0, 0, {{450, 150}, 1, 1}, true},   {1, 0, {{-50, 150}, 1, 1}, true},   {2, 0, {{500, 150}, 1, 1}, true},
      {2, 1, {{-100, 150}, 1, 1}, true},  {3, 0, {{200, 325}, 1, 1}, true},   {4, 0, {{200, -25}, 1, 1}, true},
      {5, 0, {{200, -25}, 1, 1}, true},   {5, 1, {{200, 325}, 1, 1}, true},   {6, 0, {{200, 150}, 0, 0}, true},
      {7, 0, {{200, 150}, 0, 1}, true},   {8, 0, {{200, 150}, 1, 0}, true},   {12, 0, {{200, 150}, 1, 1}, false},
      {14, 0, {{10, 20}, 1, 1}, false},
  };
  for (const Case& c : cases) {
    std::string what = "outKind " + std::to_string(c.kind) + " at " + std::to_string(c.position);
    finishes->count = 0;
    widgets.clear();
    build(2);
    root->layout(true);
    // The odd position tells the two apart: a node that is placed ends at (200, 150), an untouched
    // one stays at (10, 20).
    widgets[c.position]->setPosition(10, 20);  // kinds 9 and above place or leave it
    if (c.kind < 9) widgets[c.position]->setPosition(200, 150);
    stage::Ref<BasNodeAction> out = action("moveout");
    out->outKind = c.kind;
    std::vector<TouchNode*> list = nodes();
    if (c.position == 0) list.pop_back();
    out->doAction(list);
    // The steps come to 0.6 s, which leaves room for the second node's delay on top of its own
    // move.
    step(36);
    expectPlacement(widgets[c.position], c.end, what);
    EXPECT_EQ(finishes->count, c.finishes ? 1 : 0) << what;
    root->removeFromParent(true);
  }
}

TEST_F(NodeActionTest, AnExitStartedDuringTheEntranceReplacesIt) {
  build(1);
  BasWidget* widget = widgets[0];
  widget->moveInAction = action("movein");
  widget->moveOutAction = action("moveout");
  widget->moveOutAction->outKind = 1;
  root->layout(true);
  // Ten steps are about 0.17 s, so the entrance is still under way when the exit starts.
  step(10);
  widget->moveOut();
  step(40);
  EXPECT_EQ(widget->getPosition(), stage::Vec2(-50, 150));
  // Both actions count into the same finishes, so a total of 2 would mean that the replaced
  // entrance had reported too.
  EXPECT_EQ(finishes->count, 1);  // the exit's; the entrance never arrived
}

// ---- Easing

TEST_F(NodeActionTest, TheEasingTableMapsEveryCodeToItsCurve) {
  using stage::Easing;
  struct Case {
    int ease;
    bool wrapped;
    Easing curve;
  };
  // Codes 10 and 14 have no curve of their own but are still wrapped, as linear. Codes outside
  // 0..20 hand back the action they were given.
  const Case cases[] = {
      {0, true, Easing::Linear},         {1, true, Easing::In},           {2, true, Easing::Out},
      {3, true, Easing::InOut},          {4, true, Easing::ExponentialIn}, {5, true, Easing::ExponentialOut},
      {6, true, Easing::ExponentialInOut}, {7, true, Easing::SineIn},     {8, true, Easing::SineOut},
      {9, true, Easing::SineInOut},      {10, true, Easing::Linear},      {11, true, Easing::ElasticIn},
      {12, true, Easing::ElasticOut},    {13, true, Easing::ElasticInOut}, {14, true, Easing::Linear},
      {15, true, Easing::BounceIn},      {16, true, Easing::BounceOut},   {17, true, Easing::BounceInOut},
      {18, true, Easing::BackIn},        {19, true, Easing::BackOut},     {20, true, Easing::BackInOut},
      {21, false, Easing::Linear},       {-1, false, Easing::Linear},
  };
  stage::Ref<BasNodeAction> eased = action("movein");
  // A rate other than the default of 1 shows which curves take it: codes 0 to 3 get 3, the others
  // keep their own default parameter.
  eased->rate = 3;
  for (const Case& c : cases) {
    eased->ease = c.ease;
    stage::Node* node = stage::Node::create();
    scene->addChild(node);
    stage::IntervalAction* move = stage::MoveTo::create(1.0f, {100, 0});
    stage::IntervalAction* result = eased->createEaseAction(move);
    // Comparing pointers is enough to tell the cases apart: an unwrapped action comes back as the
    // very same object.
    EXPECT_EQ(result != move, c.wrapped) << c.ease;
    node->runAction(result);
    // The move covers 100 in 1 s, so a linear curve has to stand at 30 here and the others at
    // their own value for 0.3.
    step(18);  // 0.3 s
    float parameter = c.ease >= 0 && c.ease <= 3 ? 3.0f : stage::defaultEasingParameter(c.curve);
    EXPECT_NEAR(node->getPositionX(), 100 * stage::ease(c.curve, 0.3f, parameter), 0.05f) << c.ease;
    node->removeFromParent(true);
  }
}

TEST(UiNodeActionFactory, NamesGiveTheirActionsAndUnknownNamesNothing) {
  UiNodeActionFactory* factory = UiNodeActionFactory::getInstance();
  EXPECT_EQ(factory, UiNodeActionFactory::getInstance());
  EXPECT_STREQ(factory->getMoveActionByName("movein")->className(), "MoveInNodeAction");
  EXPECT_STREQ(factory->getMoveActionByName("moveout")->className(), "MoveOutNodeAction");
  EXPECT_EQ(factory->getMoveActionByName("slide"), nullptr);
  EXPECT_STREQ(factory->getEffectActionByName("shine")->className(), "ShineEffectAction");
  EXPECT_STREQ(factory->getEffectActionByName("sway")->className(), "SwayEffectAction");
  EXPECT_STREQ(factory->getEffectActionByName("scale")->className(), "ScaleEffectAction");
  EXPECT_STREQ(factory->getEffectActionByName("anim")->className(), "AnimEffectAction");
  EXPECT_EQ(factory->getEffectActionByName("glow"), nullptr);
  // The timing in the tests above rests on these defaults: 0.05 s between nodes is 3 steps, and a
  // move of 0.5 s is 30.
  BasNodeAction* fresh = factory->getMoveActionByName("movein");
  EXPECT_FLOAT_EQ(fresh->interval, 0.05f);
  EXPECT_FLOAT_EQ(fresh->duration, 0.5f);
  EXPECT_FLOAT_EQ(fresh->rate, 1.0f);
  EXPECT_EQ(fresh->ease, 0);
}

// ---- Effects

TEST_F(NodeActionTest, ScaleAndSwayEffectsLoopUntilSwitchedOff) {
  build(2);
  root->layout(true);
  BasWidget* pulsing = widgets[0];
  BasWidget* swaying = widgets[1];
  pulsing->setEffectAction(UiNodeActionFactory::getInstance()->getEffectActionByName("scale"));
  swaying->setEffectAction(UiNodeActionFactory::getInstance()->getEffectActionByName("sway"));
  pulsing->setEffectActionEnabled(true);
  pulsing->setEffectActionEnabled(true);  // already on: nothing more
  swaying->setEffectActionEnabled(true);
  // Enabling twice must not stack a second pulse on the first, hence one action.
  EXPECT_EQ(pulsing->numberOfRunningActions(), 1u);
  step(30);
  EXPECT_NEAR(pulsing->getScale(), 1.1f, 0.001f);
  EXPECT_NEAR(swaying->getRotation(), 10, 0.001f);
  // The pulse goes up in 0.5 s and down in 0.5 s, so after its second peak at 1.5 s it is halfway
  // down, at 1.05. The sway reaches -10 at 1.5 s and is halfway back to 0.
  step(75);  // 1.75 s: the sway is on its way back from -10
  EXPECT_NEAR(pulsing->getScale(), 1.05f, 0.001f);
  EXPECT_NEAR(swaying->getRotation(), -5, 0.001f);
  // Switching off ends the two differently: the pulse goes back to scale 1, while the sway stops
  // at the angle it has reached. The extra steps below show that the angle no longer changes.
  pulsing->setEffectActionEnabled(false);
  swaying->setEffectActionEnabled(false);
  EXPECT_FLOAT_EQ(pulsing->getScale(), 1);
  EXPECT_EQ(pulsing->numberOfRunningActions(), 0u);
  EXPECT_NEAR(swaying->getRotation(), -5, 0.001f);
  step(30);
  EXPECT_NEAR(swaying->getRotation(), -5, 0.001f);
}

TEST_F(NodeActionTest, AnEffectStartsAfterLayoutWhenAsked) {
  build(1);
  BasWidget* widget = widgets[0];
  widget->setEffectAction(UiNodeActionFactory::getInstance()->getEffectActionByName("scale"));
  widget->setEffectActionRunningLayoutCompleted(true);
  root->layout(true);
  EXPECT_TRUE(widget->getEffectAction()->isRunning());
  // A second layout finds the effect running and must not add another action.
  root->layout(true);
  EXPECT_EQ(widget->numberOfRunningActions(), 1u);
}

TEST_F(NodeActionTest, AnAnimEffectWithoutAnAnimationNameSaysSoAndShowsNothing) {
  build(1);
  stage::Ref<uilib::AnimEffectAction> anim(new uilib::AnimEffectAction());
  anim->doAction(widgets[0], true);
  EXPECT_TRUE(logged("AnimEffectAction::doAction,error,no animName"));
  EXPECT_EQ(anim->getAnimSprite(), nullptr);
}

TEST_F(NodeActionTest, AnAnimEffectLoopsTheThemesAnimationBehindTheNodeBottomCentre) {
  std::unique_ptr<stage::Renderer> renderer = stage::Renderer::createSoftware(64, 64);
  stage::Files::shared().setAssetRoot(QUENZ_TEST_FIXTURES "/game/res");
  stage::Files::shared().setContentScale(1);
  UiResMgr* res = UiResMgr::getInstance();
  res->addSpriteFrames("anim.plist", "anim.png");
  res->loadFrameAnimation("walk/walk", "walk/walk.plist", "walk/walk.png", "walk/walk.xml", "walk", false);
  build(1);
  root->layout(true);
  stage::Ref<uilib::AnimEffectAction> anim(
      static_cast<uilib::AnimEffectAction*>(UiNodeActionFactory::getInstance()->getEffectActionByName("anim")));
  // The name has to be set before doAction(), which otherwise only logs an error and makes no
  // sprite, as the test above shows.
  anim->setAnimName("walk");

  anim->doAction(widgets[0], true);
  BasAnimSprite* sprite = anim->getAnimSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getParent(), widgets[0]);
  EXPECT_EQ(sprite->getZOrder(), -1);
  EXPECT_EQ(sprite->getAnchorPoint(), stage::Vec2(0.5f, 0));
  // Half the widget's width of 100 at its bottom edge; with the sprite's anchor at its own bottom
  // centre, the two bottom centres meet.
  EXPECT_EQ(sprite->getPosition(), stage::Vec2(50, 0));
  step(2);
  EXPECT_TRUE(sprite->isRunning());
  // Switching off hides and stops the sprite but keeps it, so switching on again shows the same
  // object instead of making a second one.
  anim->doAction(widgets[0], false);
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_FALSE(sprite->isRunning());
  anim->doAction(widgets[0], true);
  step(2);
  EXPECT_EQ(anim->getAnimSprite(), sprite);
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_TRUE(sprite->isRunning());
}
