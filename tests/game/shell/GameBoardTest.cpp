// The game board and the run manager driving real runs: the step order, the
// camera, touches and keys, map chaining, the scene change, the end of a run,
// landing and the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Textures.h"
#include "engine/runtime/TouchDispatcher.h"
#include "game/actors/AttackNpcMoveRole.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/NormalNpcMoveRole.h"
#include "game/actors/RollMoveSprite.h"
#include "engine/scene/SpriteBatch.h"
#include "game/screens/PropsWidget.h"
#include "game/screens/ReviveWidget.h"
#include "game/screens/SkillPreWidget.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameRunMgr.h"
#include "game/world/GameCoreStatus.h"
#include "game/world/GameGenerator.h"
#include "tests/game/shell/BoardFixture.h"

namespace {

// A board that notes each stage of its per-frame step.
class RecordingBoard : public GameBoard {
 public:
  static RecordingBoard* create() {
    auto* board = new RecordingBoard();
    board->releaseLater();
    board->init();
    return board;
  }
  std::vector<std::string> stages;

 protected:
  void stepBackgrounds(float dt) override { note("backgrounds", [&] { GameBoard::stepBackgrounds(dt); }); }
  void checkCollisions() override { note("collisions", [&] { GameBoard::checkCollisions(); }); }
  void stepHero(float dt) override { note("hero", [&] { GameBoard::stepHero(dt); }); }
  void stepCurrMap(float dt) override { note("newest map", [&] { GameBoard::stepCurrMap(dt); }); }
  void stepNpcs(float dt) override { note("npcs", [&] { GameBoard::stepNpcs(dt); }); }
  void stepPrevMap(float dt) override { note("previous map", [&] { GameBoard::stepPrevMap(dt); }); }
  void checkAddDynamicMap() override { note("chaining", [&] { GameBoard::checkAddDynamicMap(); }); }
  void updateObserverPostion(float dt, stage::Vec2 p) override {
    note("camera", [&] { GameBoard::updateObserverPostion(dt, p); });
  }

 private:
  template <class Fn>
  void note(const char* stage, Fn fn) {
    stages.push_back(stage);
    fn();
  }
};

using GameBoardTest = BoardFixture;

// A picked-up skill starts when its 1.7 s preview has shown.
constexpr int kPreviewFrames = 103;

void touch(float x) {
  stage::TouchDispatcher::shared().touchBegan(0, {x, 360});
  stage::TouchDispatcher::shared().touchEnded(0, {x, 360});
}

// Puts the hero at the middle of the newest map (minus before) and lets the board check.
void reachMiddle(GameBoard* board, float before = 0) {
  GameTiledMap* map = board->getCurrMap();
  float middle = map->getMapPos().x + map->getMapSize().width / 2;
  board->getHero()->setRolePos({middle - before, board->getHero()->getRolePos().y});
  board->checkAddDynamicMap();
}

}  // namespace

TEST_F(GameBoardTest, EachStepRunsItsStagesInOrder) {
  auto* board = RecordingBoard::create();
  startRun(board);
  steps(2);
  std::vector<std::string> once = {"backgrounds", "collisions", "hero", "newest map", "npcs", "previous map", "chaining",
                                    "camera"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(board->stages, twice);
}

TEST_F(GameBoardTest, MapRootIsScaledToTheDesignHeightAndTheRunStartsOnSceneOne) {
  GameBoard* board = startRun(2);
  EXPECT_FLOAT_EQ(board->getBoardScale(), kHeight / 640);
  EXPECT_FLOAT_EQ(board->getMapRoot()->getScale(), kHeight / 640);
  EXPECT_EQ(board->getSceneId(), 1);
  EXPECT_EQ(board->getHero()->getRoleIndex(), 2);
  EXPECT_FLOAT_EQ(board->getStripSize().width, 1920);
  EXPECT_EQ(board->getPrevMap(), nullptr);
}

// The camera holds the hero within 0.01 of the target as it sees it before its
// scroll; measured after the scroll the hero is up to one frame's run (0.006) further left.
TEST_F(GameBoardTest, CameraKeepsTheHeroAtItsTargetScreenRate) {
  constexpr float kTolerance = 0.017f;
  GameBoard* board = startRun();
  steps(300);
  EXPECT_NEAR(screenRate(board), 0.15f, kTolerance);
  EXPECT_FLOAT_EQ(board->getHero()->getCurrSpeed().x, board->getHero()->getRunSpeed().x);
  touch(kWidth * 0.6f);
  EXPECT_FLOAT_EQ(board->getTargetScreenRate(), 0.6f);
  steps(600);
  EXPECT_NEAR(screenRate(board), 0.6f, kTolerance);
  EXPECT_TRUE(board->getHero()->isInRunStatus());
}

TEST_F(GameBoardTest, TouchesSetTheTargetRateWithinItsRange) {
  GameBoard* board = startRun();
  struct Case {
    float x, rate;
  } cases[] = {{0, 0.15f}, {kWidth * 0.1f, 0.15f}, {kWidth / 2, 0.5f}, {kWidth * 0.9f, 0.8f}, {kWidth, 0.8f}};
  for (const Case& c : cases) {
    touch(c.x);
    EXPECT_FLOAT_EQ(board->getTargetScreenRate(), c.rate) << c.x;
  }
}

TEST_F(GameBoardTest, SpaceUpAndWJumpWithoutMovingTheTarget) {
  for (const char* key : {"Space", "Up", "W"}) {
    GameBoard* board = startRun();
    steps(10);
    board->onKeyPressed(key);
    EXPECT_TRUE(board->getHero()->isInRollStatus()) << key;
    EXPECT_NEAR(board->getTargetScreenRate(), 0.15f, 1e-6f) << key;
    board->quitGame();
  }
  GameBoard* board = startRun();
  board->onKeyPressed("A");
  EXPECT_TRUE(board->getHero()->isInRunStatus());
}

TEST_F(GameBoardTest, MapIsChainedWhenTheHeroPassesTheMiddleOfTheNewest) {
  GameBoard* board = startRun();
  reachMiddle(board, 1);
  EXPECT_EQ(board->getPrevMap(), nullptr);
  GameTiledMap* first = board->getCurrMap();
  reachMiddle(board);
  EXPECT_EQ(board->getPrevMap(), first);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 1920);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getFirstGround().origin.x, 1920);
  EXPECT_FLOAT_EQ(board->getStripSize().width, 3840);
  // The same place is now left of the newest map's middle: nothing more is chained.
  board->checkAddDynamicMap();
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 1920);
  reachMiddle(board);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 3840);
  EXPECT_FLOAT_EQ(board->getPrevMap()->getMapPos().x, 1920);
}

TEST_F(GameBoardTest, TheTwentyFirstMapFadesIntoTheNextScenesStartPageWhileTheRunGoesOn) {
  GameBoard* board = startRun();
  for (int i = 0; i < 20; ++i) reachMiddle(board);
  EXPECT_FALSE(board->isChangingScene());
  EXPECT_EQ(board->getChildByName("sceneFade"), nullptr);
  reachMiddle(board);
  ASSERT_TRUE(board->isChangingScene());
  stage::Node* fade = board->getChildByName("sceneFade");
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->getOpacity(), 64);
  EXPECT_EQ(fade->getZOrder(), 1000);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 21 * 1920);
  // During the fade the run goes on and a 22nd map may be chained.
  reachMiddle(board);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 22 * 1920);
  steps(60);
  EXPECT_GT(fade->getOpacity(), 64);
  steps(61);
  EXPECT_FALSE(board->isChangingScene());
  EXPECT_EQ(board->getChildByName("sceneFade"), nullptr);
  EXPECT_GE(board->getSceneId(), 2);
  EXPECT_EQ(board->getCurrMap()->getSceneId(), board->getSceneId());
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 0);
  EXPECT_EQ(board->getPrevMap(), nullptr);
  // The next scene waits at its start page.
  EXPECT_TRUE(board->isPaused());
  EXPECT_TRUE(board->getStartPage()->isWaiting());
  float x = board->getMapNode()->getPositionX();
  steps(30);
  EXPECT_FLOAT_EQ(board->getMapNode()->getPositionX(), x);
  pressStart(board);
  EXPECT_FALSE(board->isPaused());
  steps(30);
  EXPECT_LT(board->getMapNode()->getPositionX(), x);
}

// A hero still spinning from a hit when the fade ends starts the new scene at its start.
TEST_F(GameBoardTest, AHeroKnockedBackAsTheSceneChangesStartsTheNextSceneAtItsStart) {
  GameBoard* board = startRun();
  for (int i = 0; i < 21; ++i) reachMiddle(board);
  ASSERT_TRUE(board->isChangingScene());
  steps(115);
  board->getHero()->startLeftUnderAttack();
  steps(10);
  ASSERT_FALSE(board->isChangingScene());
  pressStart(board);
  steps(60);
  float heroX = board->getHero()->getRolePos().x;
  EXPECT_LT(heroX, board->getStripSize().width);
  EXPECT_LT(heroX, 4 * 1920.0f);
}

TEST_F(GameBoardTest, QuittingDuringTheFadeCancelsTheSceneChange) {
  GameBoard* board = startRun();
  for (int i = 0; i < 21; ++i) reachMiddle(board);
  ASSERT_TRUE(board->isChangingScene());
  board->quitGame();
  EXPECT_FALSE(board->isChangingScene());
  EXPECT_EQ(board->getChildByName("sceneFade"), nullptr);
  steps(150);
  EXPECT_EQ(board->getSceneId(), 1);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 21 * 1920);
}

TEST_F(GameBoardTest, FailingBooksTheRunDistanceAndQuittingDoesNot) {
  GameBoard* board = startRun();
  steps(600);
  board->quitGame();
  EXPECT_EQ(GameGenerator::getInstance()->getRunDistance(), 0);
  EXPECT_FALSE(GameRunMgr::getInstance()->isInRun());
  board->setGameInfo(1);
  board->startGame();
  steps(600);
  float x = board->getMapNode()->getPositionX();
  ASSERT_LT(x, -3000);
  board->failGame();
  EXPECT_EQ(GameGenerator::getInstance()->getRunDistance(), static_cast<int>(-x / 40));
  steps(10);
  EXPECT_FLOAT_EQ(board->getMapNode()->getPositionX(), x);
}

TEST_F(GameBoardTest, FallingHeroLandsOnThePreviousMapWhenTheNewestIsNotUnderIt) {
  GameBoard* board = startRun();
  reachMiddle(board);
  RunSpriteRole* hero = board->getHero();
  float groundTop = board->getPrevMap()->getFirstGround().maxY();
  struct Case {
    float x, y;
    bool lands;
  } cases[] = {{1000, groundTop + 10, true}, {2500, groundTop + 10, true}, {1000, groundTop + 400, false}};
  for (const Case& c : cases) {
    hero->setRoleStatus(46);
    float half = hero->getCollRect().size.height / 2;
    hero->setRolePos({c.x, c.y + half - 10});
    GameRunMgr::getInstance()->checkColl();
    EXPECT_EQ(hero->isInRunStatus(), c.lands) << c.x << "," << c.y;
    if (c.lands) {
      EXPECT_FLOAT_EQ(hero->getCollRect().minY(), groundTop) << c.x;
    }
  }
}

// Coming back leaves the run paused; a touch does nothing, the resume button (or Esc) resumes.
TEST_F(GameBoardTest, BackgroundPausesARunUntilThePlayerResumesIt) {
  quenz::AppDelegate app;
  GameBoard* board = startRun();
  steps(30);
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  EXPECT_TRUE(board->isPaused());
  float x = board->getMapNode()->getPositionX();
  steps(30);
  EXPECT_FLOAT_EQ(board->getMapNode()->getPositionX(), x);
  touch(kWidth / 2);
  EXPECT_TRUE(board->isPaused());
  EXPECT_TRUE(board->getPropsWidget()->getResumeButton()->isVisible());
  board->keyBackClicked();
  EXPECT_FALSE(board->isPaused());
  EXPECT_TRUE(board->getHero()->isInRunStatus());
  steps(30);
  EXPECT_LT(board->getMapNode()->getPositionX(), x);
  // Between runs nothing is paused.
  board->quitGame();
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  EXPECT_FALSE(board->isPaused());
}

// The bot on a run cleared of its actors but for one saw or fireball rolling at the hero.
TEST_F(GameBoardTest, AutoPlayerGetsPastEachKindOfRollingHazardUnhurt) {
  GameBoard* board = startRun();
  board->addChild(AutoPlayer::create(board));
  MapNpcMgr* npcs = MapNpcMgr::getInstance();
  for (int type = 1; type <= 4; ++type) {
    srand48(type);
    npcs->clearAll();
    npcs->addRollNpcToMap(board->getCurrMap(), type);
    ASSERT_EQ(npcs->getRollSprites().size(), 1u);
    RollMoveSprite* roll = *npcs->getRollSprites().begin();
    int hitsBefore = AutoPlayer::totals().hits;
    steps(150);
    EXPECT_TRUE(roll->isValid()) << "type " << type << " met the hero";
    EXPECT_EQ(AutoPlayer::totals().hits, hitsBefore) << "type " << type;
    EXPECT_LT(roll->getRollPos().x, board->getHero()->getRolePos().x) << "type " << type;
  }
}

TEST_F(GameBoardTest, AutoPlayerStompsAGreenEnemyAheadAndResumesAPausedRun) {
  GameBoard* board = startRun();
  board->addChild(AutoPlayer::create(board));
  MapNpcMgr* npcs = MapNpcMgr::getInstance();
  npcs->clearAll();
  srand48(3);
  npcs->addNormalNpcToMap(board->getCurrMap(), 1, 1);
  ASSERT_EQ(npcs->getNormalNpcs().size(), 1u);
  int stompsBefore = AutoPlayer::totals().stomps;
  steps(600);
  EXPECT_EQ(AutoPlayer::totals().stomps, stompsBefore + 1);
  board->pauseGame(true);
  steps(1);
  EXPECT_FALSE(board->isPaused());
}

// Outside the band the strip's right end stays at the screen's right edge: the
// window width in map units, 1280 / (720 / 640) = 1137.8 points; and the strip
// never scrolls right of its start.
TEST_F(GameBoardTest, CameraNeverScrollsPastEitherEndOfTheStrip) {
  GameBoard* board = startRun();
  float viewWidth = kWidth / board->getBoardScale();
  board->getMapNode()->setPosition(-800, 0);
  board->updateObserverPostion(1.0f / 60, {1800, 200});
  EXPECT_NEAR(board->getMapNode()->getPositionX(), viewWidth - 1920, 0.01f);
  // A hero left of the screen slows the camera by 10 a frame until it turns back, up to x = 0.
  board->getMapNode()->setPosition(-100, 0);
  for (int i = 0; i < 120; ++i) {
    board->updateObserverPostion(1.0f / 60, {-100, 200});
    ASSERT_LE(board->getMapNode()->getPositionX(), 0) << i;
  }
  EXPECT_FLOAT_EQ(board->getMapNode()->getPositionX(), 0);
  EXPECT_LT(board->getScrollSpeed().x, 0);
}

// A hit throws the hero back faster than the camera turns; at 4:3 a left
// knock-back used to carry it off the left edge for up to half a second.
TEST_F(GameBoardTest, TheWholeHeroStaysOnScreenThroughAKnockBack) {
  struct Case {
    const char* side;
    void (RunSpriteRole::*start)();
    float targetShift;  // where the NPC manager points the camera's target, from the hero
  } cases[] = {{"left", &RunSpriteRole::startLeftUnderAttack, -250},
               {"right", &RunSpriteRole::startRightUnderAttack, 0},
               {"middle", &RunSpriteRole::startMidUnderAttack, 0}};
  for (stage::Size window : {stage::Size(960, 720), stage::Size(720, 1280)}) {
    stage::Director::shared().setWinSize(window);
    for (const Case& c : cases) {
      for (long seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << ", " << c.side << ", seed " << seed);
        GameBoard* board = startRun();
        RunSpriteRole* hero = board->getHero();
        steps(120);
        srand48(seed);
        (hero->*c.start)();
        board->setRoleMapRate(hero->getRolePos() + stage::Vec2(c.targetShift, 0));
        for (int frame = 0; frame < 90; ++frame) {
          steps(1);
          stage::Rect box = hero->getWorldBox();
          ASSERT_GE(box.minX(), -0.5f) << frame;
          ASSERT_LE(box.maxX(), window.width + 0.5f) << frame;
        }
        board->quitGame();
      }
    }
  }
}

TEST_F(GameBoardTest, APickedUpSkillStartsItsDashAfterItsPreviewAndOtherTypesOnlyResume) {
  struct Case {
    int type;
    bool (*started)(RunSpriteRole*);
  } cases[] = {
      {2, [](RunSpriteRole* h) { return h->isInBigGodStatus(); }},
      {16, [](RunSpriteRole* h) { return h->isInBigWheelStatus(); }},
      {64, [](RunSpriteRole* h) { return h->isInEatGoldStatus(); }},
      {128, [](RunSpriteRole* h) { return h->getRoleStatus() == GameCoreStatus::RoleIceBound; }},
      {4, [](RunSpriteRole* h) { return h->isInRunStatus(); }},
  };
  // Each after its 1.7 s preview, which pauses the run; a second pickup meanwhile
  // is ignored. A type without a preview resumes at once.
  for (const Case& c : cases) {
    GameBoard* board = startRun();
    steps(5);
    board->onSkillMapCB(c.type);
    if (c.type == 4) {
      EXPECT_FALSE(board->isPaused());
      EXPECT_TRUE(c.started(board->getHero()));
      board->quitGame();
      continue;
    }
    EXPECT_TRUE(board->isPaused()) << c.type;
    board->onSkillMapCB(c.type == 2 ? 16 : 2);
    steps(101);
    EXPECT_TRUE(board->isPaused()) << c.type;
    steps(2);
    EXPECT_FALSE(board->isPaused()) << c.type;
    EXPECT_TRUE(c.started(board->getHero())) << c.type;
    board->quitGame();
  }
}

// A green stomp bounces with a fresh jump that leaves the air jump unused; an
// iron-skinned stomp on a red enemy bounces as an air jump: it spends the one
// left, and with none left the hero falls on.
TEST_F(GameBoardTest, StompBouncesDependOnTheEnemyAndTheAirJumpLeft) {
  struct Case {
    bool green, airJumpUsed, bounces, airJumpAfter;
  } cases[] = {{true, true, true, true}, {false, true, false, false}, {false, false, true, false}};
  auto jumpSounds = [this] {
    size_t n = 0;
    for (const auto& call : audio_->callsOf("playEffect")) n += call.path.find("effect17") != std::string::npos;
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "green " << c.green << ", air jump used " << c.airJumpUsed);
    GameBoard* board = startRun();
    RunSpriteRole* hero = board->getHero();
    MapNpcMgr* npcs = MapNpcMgr::getInstance();
    npcs->clearAll();
    if (c.green) npcs->addNormalNpcToMap(board->getCurrMap(), 1, 1);
    else npcs->addAttackNpcToMap(board->getCurrMap(), 1, 1);
    board->setUseSuchGameStatus(256);  // iron skin
    steps(1);
    hero->startSmartJump(false);
    if (c.airJumpUsed) {
      steps(1);
      hero->startSmartJump(true);
    }
    steps(1);
    BasNpcMoveRole* enemy = c.green ? static_cast<BasNpcMoveRole*>(*npcs->getNormalNpcs().begin())
                                    : static_cast<BasNpcMoveRole*>(*npcs->getAttackNpcs().begin());
    hero->setRolePos(enemy->getPos());
    size_t before = jumpSounds();
    npcs->checkWithMainRoleInDrop(hero->getCollRect());
    EXPECT_FALSE(enemy->isValid());
    EXPECT_EQ(jumpSounds(), before + (c.bounces ? 1 : 0));
    steps(1);
    hero->startSmartJump(true);
    EXPECT_EQ(jumpSounds(), before + (c.bounces ? 1 : 0) + (c.airJumpAfter ? 1 : 0));
    board->quitGame();
  }
}

// The ice-bound hero flies 300 above the ground and each touch smashes it 200
// down: with the generated art the smash reaches a walker on the ground and a
// flyer at its lowest and at its highest.
TEST_F(GameBoardTest, TheIceBoundSmashReachesWalkersAndFlyers) {
  struct Case {
    bool green;
    int name;     // 1 walker, 2 flyer
    float lift;   // a flyer's height over its lowest place
  } cases[] = {{true, 1, 0}, {true, 2, 0}, {true, 2, 99}, {false, 1, 0}, {false, 2, 0}, {false, 2, 199}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.green ? "green" : "red") << " " << c.name << ", lift " << c.lift);
    GameBoard* board = startRun();
    RunSpriteRole* hero = board->getHero();
    MapNpcMgr* npcs = MapNpcMgr::getInstance();
    steps(5);
    board->onSkillMapCB(128);
    steps(kPreviewFrames);
    npcs->clearAll();
    if (c.green) npcs->addNormalNpcToMap(board->getCurrMap(), 1, c.name);
    else npcs->addAttackNpcToMap(board->getCurrMap(), 1, c.name);
    BasNpcMoveRole* enemy = c.green ? static_cast<BasNpcMoveRole*>(*npcs->getNormalNpcs().begin())
                                    : static_cast<BasNpcMoveRole*>(*npcs->getAttackNpcs().begin());
    float groundTop = board->getCurrMap()->getFirstGround().maxY();
    float half = enemy->getCollRect().size.height;  // the collision rectangle is half the picture
    float lowest = groundTop + half + (c.name == 2 ? 10 : 0);
    // A little behind the hero, which stands still while it smashes: the enemy walks into it.
    enemy->setPos({hero->getRolePos().x - 15, lowest + c.lift});
    ASSERT_FALSE(enemy->getCollRect().intersectsRect(hero->getCollRect())) << "out of reach before the smash";
    touch(kWidth / 2);
    steps(14);
    EXPECT_FALSE(enemy->isValid());
    board->quitGame();
  }
}

// A run quit during a dash leaves no effect behind, so the next dash of that kind
// has its own effect following the hero.
TEST_F(GameBoardTest, QuittingDuringADashTakesItsEffectAway) {
  GameBoard* board = startRun();
  for (int type : {2, 16, 64}) {
    steps(5);
    board->onSkillMapCB(type);
    steps(kPreviewFrames + 5);
    board->quitGame();
    EXPECT_EQ(board->getMapNode()->getChildByTag(type), nullptr) << type;
    board->setGameInfo(1);
    board->startGame();
    board->onSkillMapCB(type);
    steps(kPreviewFrames + 5);
    int effects = 0;
    for (stage::Node* child : board->getMapNode()->getChildren()) effects += child->getTag() == type;
    EXPECT_EQ(effects, 1) << type;
    stage::Node* effect = board->getMapNode()->getChildByTag(type);
    ASSERT_NE(effect, nullptr) << type;
    EXPECT_EQ(effect->getPosition(), board->getHero()->getRolePos()) << type;
    board->quitGame();
    board->setGameInfo(1);
    board->startGame();
  }
}

// The start page's factor scales the opening eat-gold dash of six seconds, in whole seconds.
TEST_F(GameBoardTest, TheStartPageOpensTheRunWithAnEatGoldDash) {
  struct Case {
    float factor;
    int frames;
  } cases[] = {{1.0f, 6 * 60}, {0.5f, 3 * 60}, {0.3f, 60}};
  for (const Case& c : cases) {
    GameBoard* board = GameBoard::create();
    scene_->addChild(board);
    board->setGameInfo(1);
    board->showStartPage();
    board->startPageStarted(c.factor);
    ASSERT_TRUE(board->getHero()->isInEatGoldStatus()) << c.factor;
    steps(c.frames - 2);
    EXPECT_TRUE(board->getHero()->isInEatGoldStatus()) << c.factor;
    steps(4);
    EXPECT_FALSE(board->getHero()->isInEatGoldStatus()) << c.factor;
    board->quitGame();
  }
}

// The dial between scenes, the revive offer and the role's skill previews are in
// the texture cache before a run shows them, so their first showing reads no file.
TEST_F(GameBoardTest, TheBoardLoadsThePicturesItsRunShowsNowAndThen) {
  stage::Textures::shared().removeUnused();
  std::vector<std::string> missing;
  auto expectCached = [&missing](const std::vector<std::string>& files) {
    for (const std::string& file : files)
      if (!stage::Textures::shared().textureForKey(file)) missing.push_back(file);
  };
  GameBoard* board = GameBoard::create();
  expectCached(StartPage::pictures());
  expectCached(ReviveWidget::pictures());
  EXPECT_EQ(missing, std::vector<std::string>{});
  startRun(board, 3);
  expectCached(SkillPreWidget::picturesOf(3));
  EXPECT_EQ(missing, std::vector<std::string>{});
}
