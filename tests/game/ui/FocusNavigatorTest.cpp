// Keyboard focus over real laid-out buttons on a running scene: moving by
// direction and in reading order, pressing as a click, modal layers, the frame
// hidden by a click, the preferred start and standing aside while suspended.
#include "game/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/KeyDispatcher.h"
#include "game/ui/FocusFrame.h"
#include "tests/game/ui/WidgetFixture.h"

using uilib::BasWidget;
using uilib::FocusNavigator;

namespace {

struct Clicks : stage::RefCounted {
  std::vector<std::string> senders;
  void onClick(stage::Node* sender, void*) { senders.push_back(sender->getName()); }
};

// Six 120 x 60 buttons in two rows of three on a 1280 x 720 root:
//   tl tm tr   (vertical factor 0.3, measured from the top)
//   bl bm br   (0.7)
class FocusNavigatorTest : public uitest::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    root = makeRoot(1280, 720);
    const char* names[] = {"tl", "tm", "tr", "bl", "bm", "br"};
    for (int i = 0; i < 6; ++i) addButton(root, names[i], 0.25f + 0.25f * (i % 3), i < 3 ? 0.3f : 0.7f);
    root->layout(true);
    navigator()->attach();
  }
  BasWidget* addButton(BasWidget* parent, const std::string& name, float x, float y) {
    auto* button = new BasWidget();
    parent->addChild(button, 1);
    button->setName(name);
    button->setPreferedSize({120, 60});
    button->setHorizontal("parent", x);
    button->setVertical("parent", y);
    button->setCanTouch(true);
    button->setClickCB(clicks.get(), &Clicks::onClick);
    return button;
  }
  // A layer over the whole root that blocks every touch below it.
  BasWidget* addModal() {
    auto* modal = new BasWidget();
    root->addChild(modal, 5);
    modal->setName("modal");
    modal->setFill("parent");
    modal->setBlockEvent(true);
    return modal;
  }
  static FocusNavigator* navigator() { return FocusNavigator::getInstance(); }
  static void keys(std::initializer_list<const char*> names) {
    for (const char* name : names) stage::KeyDispatcher::shared().dispatchKey(name);
  }
  static std::string focusedName() {
    return navigator()->getFocused() ? navigator()->getFocused()->getName() : "none";
  }

  BasWidget* root = nullptr;
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
};

}  // namespace

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNearestButtonThatWayAndReturnClicksIt) {
  struct Step {
    const char* key;
    const char* focused;
  };
  // The first key only shows the focus, on the button nearest the screen's centre.
  const Step steps[] = {{"Right", "none"}, {"Down", "tm"},  {"Right", "tr"}, {"Right", "tr"}, {"Down", "br"},
                        {"Left", "bm"},  {"Left", "bl"},  {"Up", "tl"},    {"Up", "tl"}};
  for (const Step& step : steps) {
    keys({step.key});
    EXPECT_EQ(focusedName(), step.focused) << "after " << step.key;
  }
  EXPECT_TRUE(navigator()->isFrameShown());
  EXPECT_TRUE(clicks->senders.empty());
  keys({"Return", "Right", "Space"});
  EXPECT_EQ(clicks->senders, (std::vector<std::string>{"tl", "tm"}));
}

TEST_F(FocusNavigatorTest, TabWalksInReadingOrderAndWraps) {
  keys({"Tab"});
  std::vector<std::string> seen;
  for (int i = 0; i < 7; ++i) {
    seen.push_back(focusedName());
    keys({"Tab"});
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"tm", "tr", "bl", "bm", "br", "tl", "tm"}));
}

TEST_F(FocusNavigatorTest, TheFrameRingsTheFocusedButton) {
  keys({"Down"});
  uilib::TouchNode* button = navigator()->getFocused();
  ASSERT_NE(button, nullptr);
  stage::Rect inner = button->worldBoundingBox();
  uilib::FocusFrame* frame = nullptr;
  for (stage::Node* child : scene->getChildren())
    if (auto* found = dynamic_cast<uilib::FocusFrame*>(child)) frame = found;
  ASSERT_NE(frame, nullptr);
  step(1);
  stage::Rect outer = frame->worldBoundingBox();
  EXPECT_NEAR(outer.origin.x, inner.origin.x - uilib::FocusFrame::kMargin, 0.01f);
  EXPECT_NEAR(outer.origin.y, inner.origin.y - uilib::FocusFrame::kMargin, 0.01f);
  EXPECT_NEAR(outer.size.width, inner.size.width + 2 * uilib::FocusFrame::kMargin, 0.01f);
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(FocusNavigatorTest, AModalLayerKeepsTheFocusOnItsOwnButtons) {
  BasWidget* modal = addModal();
  addButton(modal, "ok", 0.5f, 0.5f);
  addButton(modal, "cancel", 0.8f, 0.5f);
  root->layout(true);
  std::vector<std::string> reachable;
  for (uilib::TouchNode* node : navigator()->reachableButtons()) reachable.push_back(node->getName());
  EXPECT_EQ(reachable, (std::vector<std::string>{"ok", "cancel"}));
  keys({"Down", "Down", "Up", "Left", "Return"});
  EXPECT_EQ(clicks->senders, (std::vector<std::string>{"ok"}));
  modal->setVisible(false);
  EXPECT_EQ(navigator()->reachableButtons().size(), 6u);
}

// The focus follows a modal layer as it opens, hides, shows again and goes,
// each change seen at the next step whether or not the touch tree changed.
TEST_F(FocusNavigatorTest, TheShownFocusFollowsAModalLayerStepByStep) {
  keys({"Down"});
  ASSERT_EQ(focusedName(), "tm");
  BasWidget* modal = addModal();
  addButton(modal, "ok", 0.2f, 0.5f);
  root->layout(true);
  step(1);
  EXPECT_EQ(focusedName(), "ok") << "opened over the focus";
  modal->setVisible(false);
  step(1);
  EXPECT_EQ(focusedName(), "tm") << "hidden: the middle button";
  modal->setVisible(true);
  step(1);
  EXPECT_EQ(focusedName(), "ok") << "shown again";
  root->delChild(modal, true);
  step(1);
  EXPECT_EQ(focusedName(), "tm") << "gone";
}

TEST_F(FocusNavigatorTest, AClickHidesTheFrameAndTheNextKeyShowsItWhereItWas) {
  keys({"Down", "Right"});
  ASSERT_EQ(focusedName(), "tr");
  tap({20, 20});
  EXPECT_FALSE(navigator()->isFrameShown());
  keys({"Left"});  // the screen's own while the frame is hidden
  EXPECT_FALSE(navigator()->isFrameShown());
  keys({"Up"});  // shows the frame again without moving
  EXPECT_EQ(focusedName(), "tr");
  EXPECT_TRUE(navigator()->isFrameShown());
}

TEST_F(FocusNavigatorTest, ReturnPressesThePreferredButtonAtOnce) {
  navigator()->setPreferred(root->getChildByName("br"));
  keys({"Return"});
  EXPECT_EQ(clicks->senders, (std::vector<std::string>{"br"}));
  EXPECT_TRUE(navigator()->isFrameShown());
}

TEST_F(FocusNavigatorTest, StartsOnThePreferredButtonAndSkipsHiddenOnes) {
  navigator()->setPreferred(root->getChildByName("bl"));
  root->getChildByName("tl")->setVisible(false);
  keys({"Tab"});
  EXPECT_EQ(focusedName(), "bl");
  keys({"Up"});
  EXPECT_EQ(focusedName(), "tm");  // tl is hidden: the nearest upwards is tm
}

TEST_F(FocusNavigatorTest, StandsAsideWhileSuspended) {
  bool inRun = true;
  navigator()->setSuspendedCB([&inRun] { return inRun; });
  keys({"Down", "Return", "Space"});
  EXPECT_FALSE(navigator()->isFrameShown());
  EXPECT_TRUE(clicks->senders.empty());
  inRun = false;
  keys({"Down", "Return"});
  EXPECT_EQ(clicks->senders, (std::vector<std::string>{"tm"}));
  navigator()->setSuspendedCB(nullptr);
}
