// The menu's bot between runs: what it buys, how it gets past the stamina shop
// and the finish page, and that it starts the next run.
#include <gtest/gtest.h>

#include <functional>

#include "game/screens/GameFinishPage.h"
#include "game/shell/GameBoard.h"
#include "game/progress/ThewBuyWidget.h"
#include "game/shell/MenuAutoPlayer.h"
#include "game/world/RunSpriteRole.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class MenuAutoPlayerTest : public MenuFixture {
 protected:
  MenuAutoPlayer* addBot() {
    openMenu();
    bot = MenuAutoPlayer::create(menu);
    menu->addChild(bot);
    return bot;
  }
  // Steps until the bot has made n more moves.
  void moves(int n) { steps(n * MenuAutoPlayer::kActFrames + 1); }
  // Steps until shown() holds, for at most four moves (a shop visit comes
  // before each start from the menu); whether it did.
  bool soon(const std::function<bool()>& shown) {
    for (int i = 0; i < 4 * MenuAutoPlayer::kActFrames + 30; ++i) {
      if (shown()) return true;
      steps(1);
    }
    return shown();
  }

  MenuAutoPlayer* bot = nullptr;
};

}  // namespace

TEST_F(MenuAutoPlayerTest, UnlocksTheRoleTheGoldAllowsThenStartsARunWithIt) {
  gate->setCurrGold(GateMgr::getRoleUpdateCost(2, 1), false);
  addBot();
  moves(2);
  EXPECT_TRUE(gate->getRoleDef(2)->unlocked);
  EXPECT_EQ(gate->getCurrGold(), 0);
  moves(3);  // the shop visit (opened, closed: no gold for a prop), then the start
  ASSERT_TRUE(menu->isBoardShown());
  EXPECT_EQ(menu->getGameBoard()->getHero()->getRoleIndex(), 2);
}

TEST_F(MenuAutoPlayerTest, TakesStaminaInTheShopAndLeavesFinishPagesByRestartThenByTheMenu) {
  gate->addCurrThew(-1000, false);
  addBot();
  moves(3);  // the shop visit, then the start, which offers stamina
  ASSERT_NE(dynamic_cast<ThewBuyWidget*>(menu->getTopPage()), nullptr);
  moves(3);
  EXPECT_EQ(gate->getCurrThew(), 120);
  ASSERT_TRUE(menu->isBoardShown());

  GameBoard* board = menu->getGameBoard();
  board->failGame();
  EXPECT_TRUE(soon([&] { return bot->getFinishedRuns() == 1 && !menu->getFinishPage(); }));
  EXPECT_TRUE(menu->isBoardShown()) << "restarted";
  board->failGame();
  EXPECT_TRUE(soon([&] { return !menu->isBoardShown(); })) << "back to the menu";
  EXPECT_EQ(bot->getFinishedRuns(), 2);
  EXPECT_TRUE(soon([&] { return menu->isBoardShown(); })) << "and on to the next run";
}
