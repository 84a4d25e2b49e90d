// The run's screens driven through a real board: the head-up panel's life, mp
// and recovery, death and the revive offer's three kinds and its time-out, the
// prop bar's buttons and countdowns, the start page's dial, the skill preview,
// a paused run holding still, the desktop keys and the share picture.
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/MoveBy.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/RollMoveSprite.h"
#include "game/menus/BasPageWidget.h"
#include "game/progress/UserDataMgr.h"
#include "game/screens/StartPage.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/GameRunMgr.h"
#include "game/world/GameCoreStatus.h"
#include "game/world/GameGenerator.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using RunScreensTest = ScreensFixture;

// Counts the calls of the board's call-backs.
struct Listener : stage::Node {
  void onFailed(stage::Node*, void*) { ++failed; }
  void onQuit(stage::Node*, void*) { ++quit; }
  int failed = 0, quit = 0;
};

void touchAt(stage::Vec2 at) {
  stage::TouchDispatcher::shared().touchBegan(3, at);
  stage::TouchDispatcher::shared().touchEnded(3, at);
}

// The middle of a HUD button, in window points.
stage::Vec2 centreOf(stage::Node* node) {
  stage::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

// ==== The head-up panel

// 30 hp for role 1: a hit of 5 shows 99 % at once, then about 83 % after 0.5 s;
// down to 10 hp (33 %) the bar flashes; healing above 34 % ends the flash.
TEST_F(RunScreensTest, HitsEaseTheLifeBarDownAndAThirdOrLessFlashes) {
  GameBoard* board = startFromPage(1);
  ASSERT_EQ(life(board), 30);
  board->getHurt(1, 5);
  EXPECT_EQ(life(board), 25);
  EXPECT_FLOAT_EQ(head(board)->getHpPercent(), 99);
  seconds(0.5f);
  EXPECT_NEAR(head(board)->getHpPercent(), 83.33f, 0.01f);
  EXPECT_FALSE(head(board)->isHpFlashing());
  board->getHurt(1, 15);
  EXPECT_TRUE(head(board)->isHpFlashing());
  board->addLife(3);
  EXPECT_FALSE(head(board)->isHpFlashing());
  EXPECT_EQ(life(board), 13);
}

TEST_F(RunScreensTest, HealingStopsAtFullLifeAndMinusOneRefills) {
  struct Case {
    int hurt, heal, life;
  } cases[] = {{0, 2, 30}, {29, -1, 30}, {10, 2, 22}, {1, 5, 30}};
  for (const Case& c : cases) {
    GameBoard* board = startFromPage(1);
    if (c.hurt) board->getHurt(1, c.hurt);
    board->addLife(c.heal);
    EXPECT_EQ(life(board), c.life) << c.hurt << " " << c.heal;
    board->quitGame();
  }
}

// The 2 s tick heals 2; a paused run's tick holds still.
TEST_F(RunScreensTest, RecoveryTicksEveryTwoSecondsExceptWhilePaused) {
  GameBoard* board = startFromPage(1);
  board->getHurt(1, 20);
  seconds(2.0f);
  EXPECT_EQ(life(board), 12);
  board->getPropsWidget()->onPauseButtonClicked(nullptr, nullptr);
  seconds(10);
  EXPECT_EQ(life(board), 12);
  board->getPropsWidget()->onResumeButtonClicked(nullptr, nullptr);
  seconds(2.0f);
  EXPECT_EQ(life(board), 14);
}

// Roles 2 to 4 gain 5 mp a tick: 35 after 14 s shows the skill button (sound 21
// once); the skill takes 30 and hides it. Role 1 has no mp bar.
TEST_F(RunScreensTest, MpPaysForTheRoleSkillOfRolesTwoToFourOnly) {
  for (int role = 1; role <= 4; ++role) {
    GameBoard* board = startFromPage(role);
    int readySounds = effects(21);
    for (int i = 0; i < 14 * 6; ++i) {
      MapNpcMgr::getInstance()->clearAll();  // nothing to run into meanwhile
      steps(10);
    }
    PropsWidget* bar = board->getPropsWidget();
    if (role == 1) {
      EXPECT_EQ(head(board)->getMp(), 0);
      EXPECT_FALSE(board->isRoleSkillEnable());
      EXPECT_FALSE(bar->getSkillButton()->isVisible());
      board->quitGame();
      continue;
    }
    EXPECT_EQ(head(board)->getMp(), 35) << role;
    EXPECT_TRUE(board->isRoleSkillEnable()) << role;
    EXPECT_TRUE(bar->getSkillButton()->isVisible()) << role;
    EXPECT_EQ(effects(21), readySounds + 1) << role;
    ASSERT_TRUE(board->getHero()->isInRunStatus()) << role;
    board->onKeyPressed("R");
    EXPECT_EQ(head(board)->getMp(), 5) << role;
    EXPECT_FALSE(board->isRoleSkillEnable()) << role;
    EXPECT_FALSE(bar->getSkillButton()->isVisible()) << role;
    EXPECT_EQ(effects(21 + role), 1) << role;
    board->quitGame();
  }
}

// ==== Death and the revive offer

// Role 2 at level 0 has 10 hp and two free revives: the hit to exactly 0 opens
// the offer; hits meanwhile are dropped.
TEST_F(RunScreensTest, TheHitToExactlyZeroPausesUnderTheReviveOffer) {
  GameBoard* board = startFromPage(2);
  board->getHurt(1, 9);
  EXPECT_EQ(board->getReviveWidget(), nullptr);
  board->getHurt(1, 1);
  EXPECT_EQ(life(board), 0);
  EXPECT_TRUE(board->isPaused());
  ASSERT_NE(board->getReviveWidget(), nullptr);
  board->getHurt(1, 5);
  EXPECT_EQ(life(board), 0);
}

// Two free revives, then the revive prop when one is in stock, else the plain
// revive; each refills the life and resumes. The prop is taken and saved at once.
TEST_F(RunScreensTest, EachDeathOffersTheBestReviveLeftAndTouchingTheHeartRevives) {
  for (int stock : {0, 1}) {
    GateMgr* gate = GateMgr::getInstance();
    gate->addItemNum(ReviveWidget::kRevivePropType, stock - gate->getItemCount(ReviveWidget::kRevivePropType));
    GameBoard* board = startFromPage(2);
    int revivesBefore = MapNpcMgr::getInstance()->getGameGoal().reviveNum;
    int expected[] = {ReviveWidget::kFreeRevive, ReviveWidget::kFreeRevive,
                      stock ? ReviveWidget::kPropRevive : ReviveWidget::kMoneyRevive};
    for (int death = 0; death < 3; ++death) {
      board->getHurt(1, 10);
      ReviveWidget* offer = board->getReviveWidget();
      ASSERT_NE(offer, nullptr) << death;
      seconds(0.3f);
      touchAt({kWidth / 2, kHeight / 2});  // the heart is still falling
      EXPECT_EQ(board->getReviveWidget(), offer) << death;
      seconds(0.4f);
      ASSERT_TRUE(offer->isCounting()) << death;
      EXPECT_EQ(offer->getReviveMode(), expected[death]) << "stock " << stock << " death " << death;
      touchAt(centreOf(offer->getHeartButton()));
      seconds(0.15f);
      EXPECT_EQ(board->getReviveWidget(), nullptr) << death;
      EXPECT_FALSE(board->isPaused()) << death;
      seconds(0.2f);
      EXPECT_EQ(life(board), 10) << death;
    }
    EXPECT_EQ(board->getFreeReviveNum(), 0);
    EXPECT_EQ(MapNpcMgr::getInstance()->getGameGoal().reviveNum, revivesBefore + 3);
    EXPECT_EQ(gate->getItemCount(ReviveWidget::kRevivePropType), 0);
    EXPECT_EQ(UserDataMgr::getInstance()->getStore().getInteger("item9", -1), stock ? 0 : -1) << stock;
    board->quitGame();
  }
}

// Without a touch the offer counts 4, 3, 2, 1, 0 and the run fails about 4.1 s
// after the heart lands: distance booked, sound 15, the fail call-back.
TEST_F(RunScreensTest, TheOfferTimesOutIntoAFailedRun) {
  Listener listener;
  GameBoard* board = startFromPage(1);
  board->setFailCB(&listener, &Listener::onFailed);
  seconds(3);
  board->getHurt(1, 30);
  seconds(0.6f);
  ReviveWidget* offer = board->getReviveWidget();
  ASSERT_TRUE(offer && offer->isCounting());
  EXPECT_EQ(offer->getReviveMode(), ReviveWidget::kFreeRevive);
  for (int left : {3, 2, 1}) {
    seconds(1);
    EXPECT_EQ(offer->getCountdown(), left);
  }
  seconds(1);
  EXPECT_EQ(offer->getCountdown(), 0);
  EXPECT_EQ(listener.failed, 0);
  seconds(0.12f);
  EXPECT_EQ(listener.failed, 1);
  EXPECT_EQ(board->getReviveWidget(), nullptr);
  EXPECT_FALSE(GameRunMgr::getInstance()->isInRun());
  EXPECT_GT(GameGenerator::getInstance()->getRunDistance(), 0);
  EXPECT_EQ(effects(15), 1);
  EXPECT_EQ(board->getFreeReviveNum(), 1);
}

// ==== The prop bar

// One button per prop in stock, right to left in id order; never the revive prop.
TEST_F(RunScreensTest, TheBarShowsTheStockedPropsButNeverTheReviveProp) {
  GateMgr::getInstance()->addItemNum(512, 2);
  GateMgr::getInstance()->addItemNum(256, 3);
  GameBoard* board = startFromPage(1);
  PropsWidget* bar = board->getPropsWidget();
  ASSERT_EQ(bar->getItemCount(), 4u);
  int types[] = {2, 4, 64, 256};
  float lastX = kWidth;
  for (size_t slot = 0; slot < 4; ++slot) {
    PropsItemDelegate* item = bar->getItemAt(slot);
    EXPECT_EQ(item->getItemType(), types[slot]);
    float x = centreOf(item).x;
    EXPECT_LT(x, lastX) << slot;
    lastX = x;
  }
  EXPECT_EQ(bar->getItemByType(256)->getCountText(), "x3");
  EXPECT_EQ(bar->getItemByType(512), nullptr);
}

// Magnet at level 0: a 10 s countdown with its bit set; a second press while it
// works does nothing; a 5 s pause holds the countdown; with none left nothing is used.
TEST_F(RunScreensTest, APropWorksForItsCountdownWhichHoldsWhilePaused) {
  GameBoard* board = startFromPage(1);
  PropsItemDelegate* magnet = board->getPropsWidget()->getItemByType(4);
  ASSERT_NE(magnet, nullptr);
  seconds(1.5f);
  board->onKeyPressed("2");
  EXPECT_EQ(magnet->getCountText(), "x0");
  EXPECT_EQ(GateMgr::getInstance()->getItemCount(4), 0);
  EXPECT_TRUE(magnet->isWorking());
  EXPECT_TRUE(board->getGameStatus() & 4);
  seconds(4);
  board->onKeyPressed("2");
  EXPECT_EQ(magnet->getItemCount(), 0);
  float cover = magnet->getCoverPercent();
  EXPECT_NEAR(cover, 60, 1);
  board->onKeyPressed("P");
  seconds(5);
  EXPECT_FLOAT_EQ(magnet->getCoverPercent(), cover);
  board->onKeyPressed("P");
  seconds(5.9f);
  EXPECT_TRUE(board->getGameStatus() & 4);
  seconds(0.2f);
  EXPECT_FALSE(board->getGameStatus() & 4);
  EXPECT_FALSE(magnet->isWorking());
  board->onKeyPressed("2");
  EXPECT_FALSE(magnet->isWorking());
  EXPECT_EQ(magnet->getCountText(), "x0");
}

// A button with none left opens the shop over the paused run; what was bought
// shows when it closes, a new prop as a new button at the left end; still paused.
TEST_F(RunScreensTest, ATouchWithNoneLeftOpensTheShopWhosePurchasesTheBarShows) {
  GameBoard* board = startFromPage(1);
  seconds(1.5f);
  PropsWidget* bar = board->getPropsWidget();
  PropsItemDelegate* magnet = bar->getItemByType(4);
  magnet->setCount(0);
  touchAt(centreOf(magnet));
  EXPECT_TRUE(board->isPaused());
  ASSERT_TRUE(BasPageWidget::hasOpenPage());
  EXPECT_FALSE(magnet->isWorking());
  GateMgr::getInstance()->addItemNum(4, 2);
  GateMgr::getInstance()->addItemNum(32, 1);
  BasPageWidget::topPage()->closePage();
  seconds(1);
  EXPECT_FALSE(BasPageWidget::hasOpenPage());
  EXPECT_EQ(magnet->getCountText(), "x3");
  ASSERT_EQ(bar->getItemCount(), 4u);
  EXPECT_EQ(bar->getItemAt(3)->getItemType(), 32);
  EXPECT_LT(centreOf(bar->getItemAt(3)).x, centreOf(bar->getItemAt(2)).x);
  EXPECT_TRUE(board->isPaused());
  board->keyBackClicked();
  EXPECT_FALSE(board->isPaused());
}

// Speed and iron skin start on the hero with their countdown and end with it.
TEST_F(RunScreensTest, SpeedAndIronSkinTurnOnAndOffWithTheirCountdown) {
  struct Case {
    int type;
    float seconds;
    bool (*on)(RunSpriteRole*);
  } cases[] = {{32, 20, [](RunSpriteRole* h) { return h->getRunSpeed().x == 650; }},
               {256, 10, [](RunSpriteRole* h) { return h->isInIronSkin(); }}};
  for (const Case& c : cases) {
    GateMgr::getInstance()->addItemNum(c.type, 1);
    GameBoard* board = startFromPage(1);
    int energy = MapNpcMgr::getInstance()->getGameGoal().energyTime;
    seconds(1.5f);
    PropsItemDelegate* item = board->getPropsWidget()->getItemByType(c.type);
    board->getPropsWidget()->onPropClickedCB(item, nullptr);
    EXPECT_TRUE(c.on(board->getHero())) << c.type;
    EXPECT_EQ(MapNpcMgr::getInstance()->getGameGoal().energyTime - energy, c.type == 256 ? 10 : 0);
    for (int i = 0; i < c.seconds * 6 + 1; ++i) {
      MapNpcMgr::getInstance()->clearAll();
      steps(10);
    }
    EXPECT_FALSE(c.on(board->getHero())) << c.type;
    board->quitGame();
  }
}

// A saw rolled into the hero costs no life while its iron skin works, and 10 once it has worn off.
TEST_F(RunScreensTest, IronSkinKeepsASawFromTakingLife) {
  GateMgr::getInstance()->addItemNum(256, 1);
  GameBoard* board = startFromPage(1);
  seconds(1.5f);
  board->getPropsWidget()->onPropClickedCB(board->getPropsWidget()->getItemByType(256), nullptr);
  MapNpcMgr* npcs = MapNpcMgr::getInstance();
  auto sawOnTheHero = [&] {
    npcs->clearAll();
    npcs->addRollNpcToMap(board->getCurrMap(), 1);
    RollMoveSprite* saw = *npcs->getRollSprites().begin();
    saw->setRollPos(board->getHero()->getRolePos());
    npcs->checkWithMainRoleAllTime(board->getHero()->getCollRect());
  };
  sawOnTheHero();
  EXPECT_EQ(life(board), 30);
  for (int i = 0; i < 61; ++i) {
    npcs->clearAll();
    steps(10);
  }
  ASSERT_FALSE(board->getHero()->isInIronSkin());
  ASSERT_TRUE(board->getHero()->isInRunStatus());
  sawOnTheHero();
  EXPECT_EQ(life(board), 20);
}

// A dash prop pauses for its preview, then the dash starts and its button counts down.
TEST_F(RunScreensTest, ADashPropStartsAfterItsPreview) {
  GameBoard* board = startFromPage(1);
  seconds(1.5f);
  PropsItemDelegate* bigGod = board->getPropsWidget()->getItemByType(2);
  board->getPropsWidget()->onPropClickedCB(bigGod, nullptr);
  EXPECT_TRUE(board->isPaused());
  EXPECT_TRUE(board->getSkillPreWidget()->isShowing());
  EXPECT_FALSE(bigGod->isWorking());
  seconds(SkillPreWidget::kPreviewSeconds + 0.05f);
  EXPECT_FALSE(board->isPaused());
  EXPECT_TRUE(board->getHero()->isInBigGodStatus());
  EXPECT_TRUE(bigGod->isWorking());
  EXPECT_EQ(effects(22), 1);
}

// ==== The start page and the skill preview

TEST_F(RunScreensTest, TheDialsFactorPeaksAtTheBottomAndFallsOffToTheTop) {
  struct Case {
    int degrees;
    float factor;
  } cases[] = {{180, 1},  {90, 0.5f},     {10, 0.2f},  {350, 0.2f}, {200, 1},   {201, 1 - 1.0f / 140},
               {20, 0.2f}, {160, 1},      {161, 1},    {340, 0.2f}, {0, 0.2f},  {359, 0.2f},
               {47, 0.2f}, {48, 0.2f},    {49, 29.0f / 140}, {720 + 90, 0.5f}, {-90, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(StartPage::factorOfAngle(c.degrees), c.factor, 1e-5f) << c.degrees;
}

// The needle's angle when start is pressed sets the opening dash: 180 gives 6 s, 90 gives 3 s.
TEST_F(RunScreensTest, TheNeedleWhereStartIsPressedSetsTheOpeningDash) {
  for (auto [degrees, frames] : {std::pair{180.0f, 360}, std::pair{90.0f, 180}}) {
    GameBoard* board = GameBoard::create();
    scene_->addChild(board);
    board->setGameInfo(1);
    board->showStartPage();
    EXPECT_TRUE(board->getStartPage()->isWaiting());
    steps(20);
    EXPECT_FALSE(GameRunMgr::getInstance()->isInRun());
    pressStart(board, degrees + 720);
    EXPECT_FALSE(board->getStartPage()->isWaiting());
    EXPECT_TRUE(board->getHero()->isInEatGoldStatus());
    // A second press (the page still leaving) starts nothing more.
    board->getStartPage()->onStartButtonClicked(nullptr, nullptr);
    steps(frames - 2);
    EXPECT_TRUE(board->getHero()->isInEatGoldStatus()) << degrees;
    steps(4);
    EXPECT_FALSE(board->getHero()->isInEatGoldStatus()) << degrees;
    EXPECT_FALSE(board->getStartPage()->isVisible());
    board->quitGame();
  }
}

// Each preview shows the hero of its skill (the ice-bound one per role), whole in
// height, and hands its type back.
TEST_F(RunScreensTest, TheSkillPreviewShowsTheSkillsHeroAndHandsBackItsType) {
  EXPECT_EQ(SkillPreWidget::heroPictureOf(3, 128), "quenz/role/iceboundrole3.png");
  EXPECT_EQ(SkillPreWidget::heroPictureOf(1, 2), "quenz/role/eatgodrole.png");
  EXPECT_EQ(SkillPreWidget::heroPictureOf(1, 4), "");
  GameBoard* board = startFromPage(3);
  seconds(1.5f);
  board->onSkillMapCB(128);
  auto* hero = dynamic_cast<stage::Sprite*>(board->getSkillPreWidget()->stage::Node::getChildByName("skillHero"));
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->getImageName(), "quenz/role/iceboundrole3.png");
  // The hero crosses whole in height: it never rises past the widget's top.
  float top = board->getSkillPreWidget()->worldBoundingBox().maxY();
  for (int tenth = 0; tenth < 10; ++tenth) {
    EXPECT_LE(hero->worldBoundingBox().maxY(), top + 1) << tenth;
    seconds(SkillPreWidget::kPreviewSeconds / 10);
  }
  seconds(0.1f);
  EXPECT_EQ(board->getSkillPreWidget()->getChildrenCount(), 0u);
  EXPECT_EQ(board->getHero()->getRoleStatus(), GameCoreStatus::RoleIceBound);
}

// ==== A paused run holds still

// Whatever runs when the run is paused waits through a 10 s pause and goes on
// where it stopped once resumed: the eat-gold dash (it would have ended), a
// knock-back spin, a boss shot in flight.
TEST_F(RunScreensTest, APausedRunHoldsEveryRunningActionWhereItStopped) {
  struct Case {
    const char* what;
    std::function<void(GameBoard*)> start;
    std::function<float(GameBoard*)> probe;
    float runOn;
  } cases[] = {
      {"eat-gold dash",
       [this](GameBoard* b) {
         b->onSkillMapCB(64);
         seconds(SkillPreWidget::kPreviewSeconds + 0.05f);
       },
       [](GameBoard* b) { return b->getHero()->isInEatGoldStatus() ? 1.0f : 0.0f; }, 1.2f},
      {"knock-back", [](GameBoard* b) { b->getHero()->startLeftUnderAttack(); },
       [](GameBoard* b) {
         return b->getHero()->getRoleStatus() == GameCoreStatus::RoleUnderAttackLeft ? b->getHero()->getRolePos().y : 0;
       },
       0.6f},
      {"boss shot",
       [](GameBoard* b) {
         BasAnimSprite* shot = UiResMgr::getInstance()->getAnimSpriteByName("bossfire");
         shot->setPosition(b->getHero()->getRolePos() + stage::Vec2(900, 400));
         b->getMapNode()->addChild(shot, 100);
         MapNpcMgr::getInstance()->addLineBossFire(shot, stage::MoveBy::create(3, {-600, 0}));
       },
       [](GameBoard*) {
         auto& shots = MapNpcMgr::getInstance()->getLineBossFires();
         return shots.empty() ? 0 : (*shots.begin())->getPositionX();
       },
       0.5f},
  };
  for (const Case& c : cases) {
    GameBoard* board = startFromPage(1);
    seconds(1.5f);
    c.start(board);
    seconds(0.2f);
    board->onKeyPressed("P");
    float held = c.probe(board);
    seconds(10);
    EXPECT_FLOAT_EQ(c.probe(board), held) << c.what;
    board->onKeyPressed("P");
    seconds(c.runOn);
    EXPECT_NE(c.probe(board), held) << c.what;
    board->quitGame();
  }
}

// Sent to the background during the scene-change fade, the run stays paused
// when it comes back: the fade waits, then leads to the next scene's dial.
TEST_F(RunScreensTest, ARunPausedDuringTheSceneFadeStaysPausedUntilResumed) {
  quenz::AppDelegate app;
  GameBoard* board = startFromPage(1);
  for (int i = 0; i < 21; ++i) {
    GameTiledMap* map = board->getCurrMap();
    board->getHero()->setRolePos({map->getMapPos().x + map->getMapSize().width / 2, board->getHero()->getRolePos().y});
    board->checkAddDynamicMap();
  }
  ASSERT_TRUE(board->isChangingScene());
  steps(30);
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  seconds(5);
  EXPECT_TRUE(board->isPaused());
  EXPECT_TRUE(board->isChangingScene());
  EXPECT_EQ(board->getSceneId(), 1);
  board->keyBackClicked();
  EXPECT_FALSE(board->isPaused());
  seconds(1.6f);
  EXPECT_FALSE(board->isChangingScene());
  EXPECT_TRUE(board->isPaused());
  EXPECT_TRUE(board->getStartPage()->isWaiting());
  EXPECT_GE(board->getSceneId(), 2);
}

// ==== Keys and the share picture

TEST_F(RunScreensTest, DesktopKeysPressTheRunsButtons) {
  GameBoard* board = startFromPage(1);
  seconds(1.5f);
  for (const char* key : {"P", "Pause"}) {
    board->onKeyPressed(key);
    EXPECT_TRUE(board->isPaused()) << key;
    board->onKeyPressed(key);
    EXPECT_FALSE(board->isPaused()) << key;
  }
  board->keyBackClicked();
  EXPECT_TRUE(board->isPaused());
  board->onKeyPressed("3");  // paused: props take no keys
  EXPECT_FALSE(board->getPropsWidget()->getItemAt(2)->isWorking());
  board->keyBackClicked();
  board->onKeyPressed("9");  // no ninth slot
  board->onKeyPressed("3");
  EXPECT_TRUE(board->isPaused());  // the third slot is big god: its preview
  EXPECT_TRUE(board->getSkillPreWidget()->isShowing());
  board->keyBackClicked();  // Esc does not end a preview
  EXPECT_TRUE(board->isPaused());
  seconds(SkillPreWidget::kPreviewSeconds + 0.05f);
  EXPECT_FALSE(board->isPaused());
  board->onKeyPressed("Tab");  // role 1 shows no skill button
  EXPECT_EQ(head(board)->getMp(), 0);
}

TEST_F(RunScreensTest, TheSharePictureDrawsTheBoardWithoutItsStartPage) {
  GameBoard* board = GameBoard::create();
  scene_->addChild(board);
  board->setGameInfo(1);
  board->showStartPage();
  steps(60);
  stage::RenderTarget* picture = stage::RenderTarget::create({64, 64});
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(board->visitBoard(picture));
  EXPECT_TRUE(board->getStartPage()->isVisible());
  EXPECT_FALSE(board->visitBoard(nullptr));
}
