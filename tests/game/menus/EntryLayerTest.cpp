// The main menu as a player meets it: the gallery with its unlocking and
// upgrading, the gold text, starting runs against stamina, the stamina tick,
// the board's call-backs, the keys, the share picture, and the head row laid
// out apart at every window shape.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/BitmapLabel.h"
#include "game/actors/MapNpcMgr.h"
#include "game/progress/BigGiftWidget.h"
#include "game/progress/ShopPage.h"
#include "game/progress/ThewBuyWidget.h"
#include "game/screens/GameFinishPage.h"
#include "game/screens/HeadRole.h"
#include "game/services/AdBanner.h"
#include "game/shell/GameBoard.h"
#include "game/world/RunSpriteRole.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/PageShapes.h"

namespace {

// Drives the main menu through taps, keys and direct calls, and checks the result in the menu, in
// GateMgr and in the saved file. A test prepares gold, stamina or window size, opens the menu,
// acts, and steps frames until a page has come or gone. The menu keeps one top page, one finish
// page and one game board, and the tests follow how control passes between them: a start leads to
// a page or the board, and a lost run leads back through the finish page.
class EntryLayerTest : public MenuFixture {
 protected:
  // The gold was short: the shop opened on its buy page; the player closes it.
  void closeShopOpenedInstead() {
    // An ASSERT here leaves only this helper, so the calling test still runs on after a failure.
    auto* shop = dynamic_cast<ShopPage*>(menu->getTopPage());
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isItemPageShown());
    shop->closePage();
    // Half a second is 30 steps, enough for the page to leave; only then does the menu report no
    // top page.
    seconds(0.5f);
    ASSERT_EQ(menu->getTopPage(), nullptr);
  }
};

// A null node counts as not shown, so a check for a hidden piece also holds when the menu has no
// piece of that name.
bool shown(uilib::TouchNode* node) { return node && node->isVisible(); }

}  // namespace

TEST_F(EntryLayerTest, TheMenuFitsWindowsOfEveryShapeWithTheGalleryBelowTheTitle) {
  for (stage::Size window : {stage::Size{960, 720}, stage::Size{1280, 720}, stage::Size{2520, 1080}}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    // The size has to be set before the menu is opened, because the menu is laid out for the
    // window it finds.
    stage::Director::shared().setWinSize(window);
    openMenu();
    seconds(1.5f);
    for (const char* name : {"startButton", "closeButton", "goldItem", "thew", "settingButton", "goalButton",
                             "upgradeButton", "leftPanel", "rightPanel", "title"}) {
      stage::Rect box = widget(name)->worldBoundingBox();
      EXPECT_GE(box.minX(), -0.5f) << name;
      EXPECT_GE(box.minY(), -0.5f) << name;
      EXPECT_LE(box.maxX(), window.width + 0.5f) << name;
      EXPECT_LE(box.maxY(), window.height + 0.5f) << name;
    }
    // World y grows upwards, so the title's lower edge must not lie under the top of the role
    // panel, give or take half a point.
    EXPECT_GE(widget("title")->worldBoundingBox().minY(), widget("rolePanel")->worldBoundingBox().maxY() - 0.5f);
    // Each round opens a new menu in the same scene, so the old one is taken out first.
    menu->removeFromParent(true);
  }
}

TEST_F(EntryLayerTest, TheShiftButtonsWalkTheGalleryRoundAndALockedRoleNeverBecomesTheRunsRole) {
  openMenu();
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    tap(widget("leftshift"));
    seen.push_back(menu->getShownRole());
    // The head shows the role that will run, which stays 1 while the gallery walks 2, 3, 4 and
    // back to 1.
    EXPECT_EQ(menu->getHeadRole()->getCurrIndex(), 1) << "role " << menu->getShownRole() << " is locked";
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1}));
  tap(widget("rightshift"));
  EXPECT_EQ(menu->getShownRole(), 4);
  // A locked role shows the locker and its price, not the upgrade.
  EXPECT_TRUE(shown(widget("lockerButton")));
  EXPECT_FALSE(shown(widget("upgradeButton")));
  tap(widget("startButton"));
  ASSERT_NE(menu->getGameBoard(), nullptr);
  // The gallery still shows locked role 4, yet the run starts with role 1.
  EXPECT_EQ(menu->getGameBoard()->getHero()->getRoleIndex(), 1);
}

TEST_F(EntryLayerTest, UpgradingSpendsTheCostSavesAndBurstsStarsUntilTheTopLevel) {
  openMenu();
  // One gold short of the 7000 for level 2: level and gold stay, and the file has no role1 key, so
  // saved() returns its fallback of -999.
  gate->setCurrGold(6999, false);
  tap(widget("upgradeButton"));
  EXPECT_EQ(gate->getRoleDef(1)->level, 1) << "7000 are needed for level 2";
  EXPECT_EQ(gate->getCurrGold(), 6999);
  EXPECT_EQ(saved("role1"), -999) << "nothing saved";
  closeShopOpenedInstead();

  gate->setCurrGold(100000, false);
  tap(widget("upgradeButton"));
  EXPECT_EQ(gate->getRoleDef(1)->level, 2);
  EXPECT_EQ(gate->getRoleDef(1)->hp, 40);
  // 100000 less the 7000 for level 2 leaves 93000, and the label and the file must agree with it.
  EXPECT_EQ(gate->getCurrGold(), 93000);
  EXPECT_EQ(menu->getGoldText(), "x93000");
  EXPECT_EQ(saved("role1"), 2);
  EXPECT_EQ(saved("gold"), 93000);
  // The qualified call uses the scene node's own lookup, since the widget's version of
  // getChildByName() returns touch nodes and the animation is looked up as a plain node.
  stage::Node* anim = menu->getRootWidget()->getChildByName("rolePanel")->stage::Node::getChildByName("galleryAnim");
  ASSERT_NE(anim, nullptr);
  EXPECT_NE(anim->stage::Node::getChildByName("starBurst"), nullptr);

  // Three more taps lift the role from level 2 to 5, the top level.
  for (int level = 3; level <= 5; ++level) tap(widget("upgradeButton"));
  EXPECT_EQ(gate->getRoleDef(1)->level, GateMgr::kMaxRoleLevel);
  int gold = gate->getCurrGold();
  EXPECT_FALSE(shown(widget("upgradeButton")));
  EXPECT_TRUE(shown(widget("maxLevel")));
  // The button is hidden by now, so the method is called directly to show that it refuses by
  // itself and takes no gold.
  menu->upgradeShownRole();
  EXPECT_EQ(gate->getRoleDef(1)->level, GateMgr::kMaxRoleLevel);
  EXPECT_EQ(gate->getCurrGold(), gold);
}

TEST_F(EntryLayerTest, UnlockingCostsTheFirstLevelsPriceAndMakesTheRoleTheRunsRole) {
  openMenu();
  menu->showNextRole();
  // One gold under the price must leave the role locked and the run's role at 1; the exact price
  // below unlocks it and leaves 0.
  gate->setCurrGold(GateMgr::getRoleUpdateCost(2, 1) - 1, false);
  tap(widget("lockerButton"));
  EXPECT_FALSE(gate->getRoleDef(2)->unlocked);
  EXPECT_EQ(gate->getCurrRoleIndex(), 1);
  closeShopOpenedInstead();

  gate->setCurrGold(GateMgr::getRoleUpdateCost(2, 1), false);
  tap(widget("lockerButton"));
  EXPECT_TRUE(gate->getRoleDef(2)->unlocked);
  EXPECT_EQ(gate->getRoleDef(2)->level, 1);
  EXPECT_EQ(menu->getHeadRole()->getCurrIndex(), 2);
  EXPECT_EQ(gate->getCurrGold(), 0);
  EXPECT_EQ(gate->getCurrRoleIndex(), 2);
  // An unlocked role is saved by its level, so the file holds 1 for role 2.
  EXPECT_EQ(saved("role2"), 1);
  EXPECT_FALSE(shown(widget("lockerButton")));
  EXPECT_TRUE(shown(widget("upgradeButton")));
}

TEST_F(EntryLayerTest, TheGoldTextFollowsEveryAnnouncedChangeAndShowsNegativeAmounts) {
  struct Case {
    int gold;
    const char* text;
  };
  // The minus sign goes before the x, and the number after it is the plain amount.
  for (const Case& c : {Case{-5, "-x5"}, Case{0, "x0"}, Case{1234, "x1234"}}) EXPECT_EQ(EntryLayer::goldText(c.gold), c.text);
  openMenu();
  gate->buyGold(250, true);
  EXPECT_EQ(menu->getGoldText(), "x250");
  // A first launch starts with no gold, so 250 less 255 gives -5: buyGold() takes a negative
  // amount and may go below zero.
  gate->buyGold(-255, true);
  EXPECT_EQ(menu->getGoldText(), "-x5");
}

TEST_F(EntryLayerTest, StartWithoutStaminaOpensTheStaminaShopAndARunReusesTheBoard) {
  // The amount stops at 0 however much is taken, which is why adding 10 further down gives exactly
  // 10.
  gate->addCurrThew(-1000, false);
  openMenu();
  tap(widget("startButton"));
  EXPECT_EQ(menu->getGameBoard(), nullptr);
  ASSERT_NE(dynamic_cast<ThewBuyWidget*>(menu->getTopPage()), nullptr);

  gate->addCurrThew(10, false);
  // The stamina page is still open over the start button, so the start is called directly instead
  // of tapped.
  menu->startPressed();
  GameBoard* board = menu->getGameBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(board->getZOrder(), EntryLayer::kBoardZ);
  EXPECT_FALSE(menu->getRootWidget()->isVisible());
  EXPECT_EQ(gate->getCurrThew(), 10) << "starting takes no stamina";
  board->quitGame();
  EXPECT_TRUE(menu->getRootWidget()->isVisible());
  EXPECT_FALSE(board->isVisible());
  menu->startPressed();
  // quitGame() only hides the board; the next start must bring back the same object and not build
  // a second one.
  EXPECT_EQ(menu->getGameBoard(), board);
  EXPECT_TRUE(board->isVisible());
}

class ReturningPlayerMenuTest : public EntryLayerTest {
 protected:
  // SetUp() calls this before it fetches GateMgr, so the values count as left by an earlier
  // launch. With them, start shows the big gift first, where a first launch goes straight to the
  // run.
  void savedBeforeLaunch(stage::KeyValueStore& store) override {
    store.setInteger("gold", 10);
    store.setInteger("thew", 30);
  }
};

TEST_F(ReturningPlayerMenuTest, StartOffersTheBigGiftOnceAndRunsWhenItCloses) {
  openMenu();
  tap(widget("startButton"));
  BasPageWidget* gift = menu->getTopPage();
  ASSERT_NE(dynamic_cast<BigGiftWidget*>(gift), nullptr);
  EXPECT_EQ(menu->getGameBoard(), nullptr);
  gift->closePage();
  // The start goes on by itself once the gift page has closed; nothing presses the button again.
  seconds(0.5f);
  ASSERT_NE(menu->getGameBoard(), nullptr);
  EXPECT_TRUE(menu->isBoardShown());
}

TEST_F(EntryLayerTest, TheStaminaTickRefillsInTheMenuDrainsInARunAndFollowsFramesNotTheClock) {
  openMenu();
  // addCurrThew() adds a difference, so subtracting the current value sets exactly 118. Ticks then
  // give 119, 120 and 120 again, the limit for refilling.
  gate->addCurrThew(118 - gate->getCurrThew(), false);
  // The clock jumps forward a day, then back two: only the engine's timer counts.
  stage::Clock::setSource([] { return 2e9; });
  seconds(EntryLayer::kThewTickSeconds);
  EXPECT_EQ(gate->getCurrThew(), 119);
  stage::Clock::setSource([] { return 2e9 - 2 * 86400; });
  seconds(EntryLayer::kThewTickSeconds);
  EXPECT_EQ(gate->getCurrThew(), 120);
  seconds(EntryLayer::kThewTickSeconds);
  EXPECT_EQ(gate->getCurrThew(), 120);
  EXPECT_EQ(saved("thew"), 120);

  // Leaves 3 units for the run. One tick in a run uses them up, and the next must neither go below
  // 0 nor end the run.
  gate->addCurrThew(3 - 120, false);
  menu->startPressed();
  seconds(EntryLayer::kThewTickSeconds);
  EXPECT_EQ(gate->getCurrThew(), 0);
  seconds(EntryLayer::kThewTickSeconds);
  EXPECT_EQ(gate->getCurrThew(), 0) << "the run goes on at 0";
  ASSERT_NE(menu->getGameBoard(), nullptr);
  EXPECT_TRUE(menu->getGameBoard()->isVisible());
}

TEST_F(EntryLayerTest, UnlimitedStaminaStopsTheTickForGood) {
  openMenu();
  gate->setMaxThew();
  seconds(EntryLayer::kThewTickSeconds);
  EXPECT_FALSE(menu->isThewTicking());
  EXPECT_EQ(gate->getCurrThew(), GateMgr::kMaxThew);
  // Three more periods show that the tick does not start again and the amount stays put.
  seconds(3 * EntryLayer::kThewTickSeconds);
  EXPECT_EQ(gate->getCurrThew(), GateMgr::kMaxThew);
  EXPECT_FALSE(menu->isThewTicking());
}

TEST_F(EntryLayerTest, AFailedRunOpensTheFinishPageWhoseButtonsLeadToTheMenuOrANewRun) {
  openMenu();
  menu->startPressed();
  GameBoard* board = menu->getGameBoard();
  board->failGame();
  GameFinishPage* page = menu->getFinishPage();
  ASSERT_NE(page, nullptr);
  // The menu's widgets are back under the finish page while the lost run's board stays visible
  // behind it; restarting hides the widgets again.
  EXPECT_TRUE(menu->getRootWidget()->isVisible());
  EXPECT_TRUE(board->isVisible());
  page->onRestartClicked(page, nullptr);
  seconds(0.5f);
  EXPECT_EQ(menu->getFinishPage(), nullptr);
  EXPECT_TRUE(board->isVisible());
  EXPECT_FALSE(menu->getRootWidget()->isVisible());

  board->failGame();
  EXPECT_NE(menu->getFinishPage()->getFrame()->getChildByName("roleHead"), nullptr) << "role 1 rests with its head";
  // Esc on the finish page is its menu button.
  stage::KeyDispatcher::shared().dispatchBack();
  seconds(0.5f);
  EXPECT_EQ(menu->getFinishPage(), nullptr);
  EXPECT_FALSE(board->isVisible());
  EXPECT_FALSE(stage::Director::shared().isEnded());

  // The page seats the run's role, locked or not, whatever the menu's role.
  menu->createGame(3);
  board->getMapNode()->setPositionX(-4000);
  board->failGame();
  ASSERT_NE(menu->getFinishPage(), nullptr);
  EXPECT_EQ(menu->getFinishPage()->getFrame()->getChildByName("roleHead"), nullptr);
  EXPECT_EQ(gate->getRoleRecord()[0].roleIndex, 3);
}

TEST_F(EntryLayerTest, KeysSwitchTheGalleryAndEscClosesAPageBeforeItEndsTheProgram) {
  openMenu();
  stage::KeyDispatcher::shared().dispatchKey("Left");
  EXPECT_EQ(menu->getShownRole(), 2);
  stage::KeyDispatcher::shared().dispatchKey("Right");
  // Left goes forward from 1 to 2; two presses of Right go back through 1 and round to 4.
  stage::KeyDispatcher::shared().dispatchKey("Right");
  EXPECT_EQ(menu->getShownRole(), 4);

  menu->openThewBuy();
  seconds(1.2f);
  stage::KeyDispatcher::shared().dispatchKey("Left");
  EXPECT_EQ(menu->getShownRole(), 4) << "keys do not reach the menu under a page";
  stage::KeyDispatcher::shared().dispatchBack();
  seconds(0.5f);
  EXPECT_EQ(menu->getTopPage(), nullptr);
  EXPECT_FALSE(stage::Director::shared().isEnded());

  menu->startPressed();
  ASSERT_NE(menu->getGameBoard(), nullptr);
  // After a run is quit the menu must get the keys back, so with no page open this Esc ends the
  // program.
  menu->getGameBoard()->quitGame();
  stage::KeyDispatcher::shared().dispatchBack();
  EXPECT_TRUE(stage::Director::shared().isEnded());
}

TEST_F(EntryLayerTest, TheShareButtonWritesThePictureForTheHostAndALostRunShowsTheBanner) {
  std::vector<std::string> handed;
  // Takes the place of the host's Java method, whose signature names two strings and no result:
  // the message comes first, the picture's path second.
  stage::HostBridge::shared().registerStaticMethod(AdBanner::kHostClass, "shareGame",
                                                   "(Ljava/lang/String;Ljava/lang/String;)V",
                                                   [&](const std::vector<std::string>& args) { handed = args; });
  int banners = 0;
  stage::HostBridge::shared().registerStaticMethod(AdBanner::kHostClass, "showBanner", "()V",
                                                   [&](const std::vector<std::string>&) { ++banners; });
  openMenu();
  tap(widget("shareButton"));
  std::string picture = stage::Files::shared().writablePath() + "ss.jpg";
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1], picture);
  EXPECT_EQ(handed[0], EntryLayer::shareMessage());
  EXPECT_NE(handed[0].find("x0,"), std::string::npos) << handed[0];
  EXPECT_EQ(handed[0].find('<'), std::string::npos) << "no best title yet: " << handed[0];

  // The host shows its banner when a run is lost.
  menu->startPressed();
  EXPECT_EQ(banners, 0);
  menu->getGameBoard()->failGame();
  EXPECT_EQ(banners, 1);
}

// Adds the window size as a parameter to the menu fixture, so the test below runs once for each
// shape with a fresh SetUp().
class MenuShapes : public EntryLayerTest, public ::testing::WithParamInterface<stage::Size> {};

// The head's plaque holds the role's name, level and hit points, and the head,
// the gold item and the stamina gauge with its pips lie apart.
TEST_P(MenuShapes, TheHeadRowHoldsItsPiecesApart) {
  stage::Director::shared().setWinSize(GetParam());
  openMenu();
  seconds(0.5f);
  // A missing piece gives an empty box instead of a null access.
  auto boxOf = [](uilib::TouchNode* node) { return node ? node->worldBoundingBox() : stage::Rect(); };
  uilib::TouchNode* plaque = menu->getHeadRole()->getInfoPanel();
  ASSERT_NE(plaque, nullptr);
  pageshapes::Boxes inPlaque;
  for (const char* name : {"roleName", "level", "hp"}) inPlaque.emplace_back(name, boxOf(plaque->getChildByName(name)));
  pageshapes::expectWithinAndApart(inPlaque, plaque->worldBoundingBox(), "plaque");
  pageshapes::Boxes row = {{"plaque", plaque->worldBoundingBox()}, {"gold", boxOf(widget("goldItem"))}};
  uilib::TouchNode* gauge = widget("thew");
  row.emplace_back("thew", boxOf(gauge));
  pageshapes::expectWithinAndApart(row, {0, 0, GetParam().width, GetParam().height}, "head row");
  // The gauge's children need only lie inside it; they are not compared with one another.
  for (const auto& [name, child] : gauge->getChildMap())
    EXPECT_TRUE(pageshapes::within(child->worldBoundingBox(), gauge->worldBoundingBox())) << name;
}

// Test names may hold only letters, digits and underscores, so a shape is written like 1024x768.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuShapes, ::testing::ValuesIn(pageshapes::kShapes),
                         [](const ::testing::TestParamInfo<stage::Size>& info) { return pageshapes::shapeName(info.param); });
