// The settings page: switches shown as GateMgr has them, toggles stored at once
// and saved on leaving only when toggled, the click sound obeying the switch, and
// the modal page's entrance, exit, close button and Esc.
#include <gtest/gtest.h>

#include "game/menus/SettingWidget.h"
#include "game/ui/BasButton.h"
#include "tests/game/menus/PageFixture.h"

namespace {

struct Clicks : stage::RefCounted {
  int count = 0;
  void onClick(stage::Node*, void*) { ++count; }
};

class SettingWidgetTest : public pagetest::PageFixture {
 protected:
  SettingWidget* open() {
    auto* page = new SettingWidget(host);
    openAndSettle();
    return page;
  }
};

}  // namespace

TEST_F(SettingWidgetTest, SoundOffShowsUncheckedAndOneClickTurnsItOnSilently) {
  gate->setSoundOn(false);
  SettingWidget* page = open();
  EXPECT_FALSE(page->getSoundOnButton()->isVisible());
  EXPECT_TRUE(page->getSoundOffButton()->isVisible());
  EXPECT_TRUE(page->getRewardOnButton()->isVisible());
  EXPECT_FALSE(page->getRewardOffButton()->isVisible());

  tapNode(page->getSoundOffButton());
  EXPECT_TRUE(gate->isSoundOn());
  EXPECT_TRUE(page->getSoundOnButton()->isVisible());
  EXPECT_FALSE(page->getSoundOffButton()->isVisible());
  EXPECT_EQ(clickSounds(), 0u);  // the click came while sound was still off
  tapNode(page->getSoundOnButton());
  EXPECT_FALSE(gate->isSoundOn());
  EXPECT_EQ(clickSounds(), 1u);  // it was on when this click played
}

TEST_F(SettingWidgetTest, TogglingTwiceStillSavesOnLeavingAndTheSwitchesStick) {
  SettingWidget* page = open();
  tapNode(page->getRewardOnButton());
  EXPECT_FALSE(gate->isRewardShow());
  tapNode(page->getSoundOnButton());
  tapNode(page->getSoundOffButton());
  EXPECT_TRUE(gate->isSoundOn());
  EXPECT_FALSE(savedAnything());  // nothing is written while the page is open
  pressBack();
  step(20);
  EXPECT_EQ(page->getParent(), nullptr);
  EXPECT_EQ(savedInteger("reward"), 0);
  EXPECT_EQ(savedInteger("sound"), 1);
  gate->loadUserInfo();  // the next launch
  EXPECT_FALSE(gate->isRewardShow());
  EXPECT_TRUE(gate->isSoundOn());
}

TEST_F(SettingWidgetTest, ClosingWithoutTogglingSavesNothing) {
  stage::Ref<SettingWidget> page(open());
  tapNode(page->getFrame()->getChildByName("close"));
  EXPECT_TRUE(page->isClosing());
  step(20);
  EXPECT_EQ(page->getParent(), nullptr);
  EXPECT_FALSE(BasPageWidget::hasOpenPage());
  EXPECT_FALSE(savedAnything());
  EXPECT_EQ(clickSounds(), 1u);
}

TEST_F(SettingWidgetTest, DropsInFromAboveLeavesUpwardsAndIsModal) {
  auto* below = new uilib::BasButton();
  below->setButtonInfo("", "fonts/uifontbig.fnt", "startgame", {0, 0}, stage::Color::white());
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  below->setClickCB(clicks.get(), &Clicks::onClick);
  host->addChild(below, 0);
  below->setCenterIn("parent");
  auto* page = new SettingWidget(host);
  host->layout(true);
  step(2);
  EXPECT_GT(page->getPositionY(), window.height);  // still above the window
  step(70);
  EXPECT_NEAR(page->getPositionY(), window.height / 2, 1);
  tapNode(below);
  EXPECT_EQ(clicks->count, 0);
  EXPECT_TRUE(stage::TouchDispatcher::shared().dispatchWheel(centreOf(below), 0, -1));

  pressBack();
  step(6);
  EXPECT_GT(page->getPositionY(), window.height / 2 + 100);  // on its way up
  step(20);
  tapNode(below);
  EXPECT_EQ(clicks->count, 1);
  EXPECT_FALSE(stage::TouchDispatcher::shared().dispatchWheel(centreOf(below), 0, -1));
}

TEST_F(SettingWidgetTest, EscClosesOnlyThePageOnTop) {
  stage::Ref<SettingWidget> first(open());
  stage::Ref<SettingWidget> second(new SettingWidget(host));
  openAndSettle();
  pressBack();
  step(20);
  EXPECT_EQ(second->getParent(), nullptr);
  EXPECT_EQ(first->getParent(), host);
  EXPECT_EQ(BasPageWidget::topPage(), first.get());
  pressBack();
  step(20);
  EXPECT_EQ(first->getParent(), nullptr);
}
