// The stamina gauge and the stamina shop of the main menu.
#include <gtest/gtest.h>

#include "engine/scene/BitmapLabel.h"
#include "game/progress/ThewBuyWidget.h"
#include "game/progress/ThewWidget.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using ThewTest = MenuFixture;

// Gives null both when the menu has no child named "thew" and when that child is of another type,
// because dynamic_cast passes null through. Callers that can't be sure of the gauge must assert on
// it first.
ThewWidget* gauge(EntryLayer* menu) {
  return dynamic_cast<ThewWidget*>(menu->getRootWidget()->getChildByName("thew"));
}

}  // namespace

TEST_F(ThewTest, TheGaugeShowsOnePipPer24StaminaBegunAndAllForUnlimited) {
  struct Case {
    int thew, pips;
  };
  // The values sit on both sides of a step: 23 still shows 1 pip and 24 begins the second, 95
  // shows 4 and 96 shows 5. From 1 upwards the count is thew / 24 + 1, capped at 5, so 170 gives 5
  // and not 8. Zero is a case of its own with no pip.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{23, 1}, Case{24, 2}, Case{47, 2}, Case{95, 4}, Case{96, 5},
                        Case{170, 5}, Case{GateMgr::kMaxThew, 5}}) {
    EXPECT_EQ(ThewWidget::shownPips(c.thew), c.pips) << c.thew;
  }
  openMenu();
  ThewWidget* shown = gauge(menu);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getShownPips(), 5) << "a first launch has 120";
  // The pips lie side by side on the gauge's bar.
  stage::Rect bar = shown->worldBoundingBox();
  // pipsRight starts at the bar's left edge and then holds the right edge of the last pip, so one
  // pass checks both the order and that no two pips overlap.
  float pipsRight = bar.minX();
  for (int pip = 1; pip <= ThewWidget::kPipCount; ++pip) {
    stage::Rect box = shown->getChildByName("pip" + std::to_string(pip))->worldBoundingBox();
    EXPECT_GE(box.minX(), pipsRight) << pip;
    EXPECT_LE(box.maxX(), bar.maxX()) << pip;
    pipsRight = box.maxX();
  }
  // 120 - 100 leaves 20, which is less than one full step and still shows one pip.
  gate->addCurrThew(-100, true);
  EXPECT_EQ(shown->getShownPips(), 1);
  gate->addCurrThew(-100, true);
  EXPECT_EQ(shown->getShownPips(), 0);
}

TEST_F(ThewTest, The120OfferAddsAboveTheRefillCapAndIsSavedWhenTheShopCloses) {
  openMenu();
  // Adding the difference sets the stamina to exactly 50 whatever it was before, so the offer must
  // end at 50 + 120 = 170.
  gate->addCurrThew(50 - gate->getCurrThew(), false);
  tap(widget("thew"));
  auto* shop = dynamic_cast<ThewBuyWidget*>(menu->getTopPage());
  ASSERT_NE(shop, nullptr);
  seconds(1.2f);
  tap(shop->getContent()->getChildByName("offer120")->getChildByName("buyButton"));
  EXPECT_EQ(gate->getCurrThew(), 170);
  EXPECT_EQ(gauge(menu)->getShownPips(), 5);
  EXPECT_EQ(saved("thew"), -999) << "saved on close";
  tap(shop->getFrame()->getChildByName("close"));
  seconds(0.5f);
  EXPECT_EQ(menu->getTopPage(), nullptr);
  EXPECT_EQ(saved("thew"), 170);
  // Refilling waits until the stamina falls to 119.
  seconds(EntryLayer::kThewTickSeconds);
  // A whole tick must neither add to the 170 nor trim it back to the cap.
  EXPECT_EQ(gate->getCurrThew(), 170);
}

TEST_F(ThewTest, UnlimitedStaminaReplacesTheOffersForGood) {
  openMenu();
  menu->openThewBuy();
  auto* shop = dynamic_cast<ThewBuyWidget*>(menu->getTopPage());
  seconds(1.2f);
  tap(shop->getContent()->getChildByName("offerMax")->getChildByName("buyButton"));
  EXPECT_TRUE(gate->isMaxThew());
  // The open shop swaps its content in place, without being closed and opened again.
  EXPECT_EQ(shop->getContent()->getChildByName("offer120"), nullptr);
  EXPECT_NE(shop->getContent()->getChildByName("maxThew"), nullptr);
  shop->closePage();
  // A second close while the page may still be leaving must do no harm.
  shop->closePage();
  seconds(0.5f);
  EXPECT_EQ(saved("thew"), GateMgr::kMaxThew);
  EXPECT_EQ(gauge(menu)->getShownPips(), 5);

  // A newly opened shop has to reach the same content from the gate's state alone.
  menu->openThewBuy();
  shop = dynamic_cast<ThewBuyWidget*>(menu->getTopPage());
  EXPECT_EQ(shop->getContent()->getChildByName("offerMax"), nullptr);
  EXPECT_NE(shop->getContent()->getChildByName("maxThew"), nullptr);
  // The sum of offers never turns unlimited back into a number.
  shop->takeOffer(1);
  EXPECT_TRUE(gate->isMaxThew());
}
