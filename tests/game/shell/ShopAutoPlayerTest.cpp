// The menu bot in the shop: it buys the cheapest prop its gold pays for and
// closes the shop, which saves; without gold enough it only closes the shop.
#include <gtest/gtest.h>

#include "game/progress/ShopPage.h"
#include "game/shell/ShopAutoPlayer.h"
#include "tests/game/menus/PageFixture.h"

namespace {

class ShopAutoPlayerTest : public pagetest::PageFixture {
 protected:
  // Acts every 10 frames until the shop has left; the number of steps taken.
  int visit(ShopPage* shop) {
    stage::Ref<ShopPage> watch(shop);
    int steps = 0;
    while (shop->getParent() && steps < 20) {
      steps += ShopAutoPlayer::act(shop);
      step(10);
    }
    step(20);
    return steps;
  }
};

}  // namespace

TEST_F(ShopAutoPlayerTest, CheapestAffordablePropFirstInShopOrderAmongEquals) {
  EXPECT_EQ(ShopAutoPlayer::cheapestAffordableProp(1999), 0);
  EXPECT_EQ(ShopAutoPlayer::cheapestAffordableProp(2000), 8);    // ironskin
  EXPECT_EQ(ShopAutoPlayer::cheapestAffordableProp(100000), 8);
  EXPECT_EQ(ShopAutoPlayer::cheapestAffordableProp(-5), 0);
}

TEST_F(ShopAutoPlayerTest, BuysOnePropItCanAffordAndTheCloseSavesIt) {
  gate->setCurrGold(4500, false);
  auto* shop = new ShopPage(host, true);
  openAndSettle();
  visit(shop);
  EXPECT_EQ(shop->getParent(), nullptr);
  EXPECT_EQ(gate->getCurrGold(), 2500);
  EXPECT_EQ(gate->getItemCount(256), 1);
  EXPECT_EQ(savedInteger("item8"), 1);
  EXPECT_EQ(savedInteger("gold"), 2500);
}

TEST_F(ShopAutoPlayerTest, WithTooLittleGoldItOnlyClosesTheShop) {
  gate->setCurrGold(1999, false);
  auto* shop = new ShopPage(host, true);
  openAndSettle();
  EXPECT_EQ(visit(shop), 1);
  EXPECT_EQ(gate->getCurrGold(), 1999);
  EXPECT_FALSE(savedAnything());
}
