/*
 * Plays the hero, RunSpriteRole, frame by frame on a generated map and checks its status numbers,
 * position, speed, sounds and nodes through jumps, hits, skills and dashes. A test makes a hero,
 * starts a move and calls frame(), which lands a falling hero, updates it and then steps the
 * director for the animations. Status 3 is the plain run that moves come back to, mostly by way of
 * one of the drop statuses and a landing. Most durations are therefore checked by counting frames
 * until the status changes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/content/Files.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/TileMap.h"
#include "game/actors/BasAnimSprite.h"
#include "game/progress/GameDataMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/world/GameTiledMap.h"
#include "game/world/RunSpriteRole.h"
#include "tests/game/GameResourcesFixture.h"

namespace fs = std::filesystem;

namespace {

// One frame() lasts this long, so 30 frames are half a second and a skill of 1.0 is over after
// about 60.
constexpr float kDt = 1.0f / 60;
// Height above its start of a jump of 800 after its 29 rising frames:
// sum over k = 1..29 of (800 - 20k - 0.25k(k - 1)) / 60.
constexpr float kJumpPeak = 12470.0f / 60;

// Accepts 46, 48, 50 and 52; the odd numbers between them are not drops. Which one a fall gets can
// differ, so tests ask for any of them.
bool isDrop(int status) { return status >= 46 && status <= 52 && status % 2 == 0; }

// The generated assets and animations, a running scene with the role batch and
// the map node, map 1 placed at the strip's start, and a hero on its start point.
// Each frame does what the run manager and the board do for the hero: land it
// when it drops onto the ground, then step it.
class HeroTest : public GameResourcesFixture {
 protected:
  void SetUp() override {
    GameResourcesFixture::SetUp();
    // Has to run before the lines below, which use the map node and the map.
    addMapStrip();
    mapNode_->addChild(map_->getTiledMap());
    // Read once, as the map stays where it is; the tests compare the hero's feet with this height
    // after a landing.
    groundTop_ = map_->getFirstGround().maxY();
  }
  void TearDown() override {
    // The hero takes its own nodes out of the batch when it goes, so it is released while the
    // fixture's nodes still stand.
    if (hero_) hero_->release();
    GameResourcesFixture::TearDown();
  }

  // Replaces an earlier hero, so tests can loop over roles. The batch and the map node are handed
  // over before the status, the place and gameStarted, and the fixture keeps the one reference
  // that TearDown or the next call releases.
  RunSpriteRole* makeHero(int role, stage::Vec2 feet) {
    if (hero_) hero_->release();
    hero_ = new RunSpriteRole(role);
    hero_->setRoleBatch(batch_);
    hero_->setMapNode(mapNode_);
    hero_->setRoleStatus(3);
    hero_->setRoleInitPos(feet);
    hero_->gameStarted();
    return hero_;
  }
  RunSpriteRole* makeHero(int role) { return makeHero(role, map_->getStartPos()); }
  void frame() {
    const stage::Rect* ground = nullptr;
    // The ground is tested in drop statuses alone: touching edges count as a hit, so a hero just
    // leaving the ground in a jump would otherwise be landed at once. Testing before update lets a
    // hero that sank into the ground in the last frame be set on its top.
    if (hero_->isInDropStatus() && map_->isCollGround(hero_->getCollRect(), ground)) hero_->startRightRunning(ground);
    hero_->update(kDt);
    stage::Director::shared().stepLogic();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Steps until the hero runs again (at most limit frames); answers the frames taken.
  int untilRunning(int limit = 240) {
    // The limit ends the loop for a hero that never lands. The answer is then just the limit, so
    // callers check the status or the feet as well.
    int n = 0;
    while (hero_->getRoleStatus() != 3 && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
  float feet() { return hero_->getCollRect().minY(); }
  size_t jumpSounds() const {
    size_t n = 0;
    // Counts the plays of the jump sound since the test began, over all heroes it made.
    for (const auto& call : audio_->callsOf("playEffect")) n += call.path.find("effect17") != std::string::npos;
    return n;
  }

  RunSpriteRole* hero_ = nullptr;
  float groundTop_ = 0;
};

}  // namespace

TEST_F(HeroTest, JumpRisesFor29FramesThroughTheRollsAndLandsOnTheGroundTop) {
  for (int role = 1; role <= 4; ++role) {
    SCOPED_TRACE(role);
    makeHero(role);
    frames(10);
    EXPECT_FLOAT_EQ(feet(), groundTop_);
    EXPECT_EQ(hero_->getRoleStatus(), 3);
    // Three jumps in a row with the same hero, each from where the last one landed, so anything a
    // landing fails to put back shows in the second or third.
    for (int jump = 0; jump < 3; ++jump) {
      float start = hero_->getRolePos().y;
      float startX = hero_->getRolePos().x;
      hero_->startSmartJump(false);
      // Keeps each status once, in order of appearance, starting with the one the jump sets right
      // away.
      std::vector<int> statuses{hero_->getRoleStatus()};
      int rising = 0;
      bool falling = false;
      float peak = start;
      for (int n = 0; n < 240 && hero_->getRoleStatus() != 3; ++n) {
        float before = hero_->getRolePos().y;
        frame();
        // Once set, falling stays set. Landing can lift the hero from inside the ground to its
        // top, and that step up must not count as a 30th rising frame.
        falling = falling || hero_->getRolePos().y < before;
        if (!falling && hero_->getRolePos().y > before) ++rising;
        peak = std::max(peak, hero_->getRolePos().y);
        if (hero_->getRoleStatus() != statuses.back()) statuses.push_back(hero_->getRoleStatus());
      }
      EXPECT_EQ(rising, 29);
      EXPECT_NEAR(peak - start, kJumpPeak, 0.05);
      // The run speed of 400 is kept in the air: more than 50 frames of it are over 400 * 50 / 60
      // = 333 points.
      EXPECT_GT(hero_->getRolePos().x, startX + 400 * 50 * kDt);
      // Lands exactly on the ground's top, running again.
      EXPECT_EQ(hero_->getRoleStatus(), 3);
      EXPECT_FLOAT_EQ(feet(), groundTop_);
      // Role 1 turns through three rolls, the others through two. The two further entries are the
      // drop and the run after landing, so role 1 shows five statuses in all.
      std::vector<int> rolls = role == 1 ? std::vector<int>{38, 40, 42} : std::vector<int>{38, 40};
      ASSERT_EQ(statuses.size(), rolls.size() + 2);
      EXPECT_EQ(std::vector<int>(statuses.begin(), statuses.begin() + rolls.size()), rolls);
      int drop = statuses[rolls.size()];
      EXPECT_TRUE(isDrop(drop)) << drop;
      if (role > 1) {
        EXPECT_NE(drop, 52);
      }
    }
  }
  // Four roles with three jumps each.
  EXPECT_EQ(jumpSounds(), 12u);
}

TEST_F(HeroTest, TouchInTheAirJumpsAgainOnlyWithTwoJumpAndOnceUntilLanding) {
  makeHero(2);
  hero_->startSmartJump(false);
  frames(20);
  ASSERT_TRUE(hero_->isInRollStatus());
  float speedY = hero_->getCurrSpeed().y;
  // Without the two-jump a touch in the air does nothing: the speed is kept and no sound is
  // played.
  hero_->startSmartJump(false);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().y, speedY);
  EXPECT_EQ(jumpSounds(), 1u);

  // With it the jump starts over from the first roll at full speed, even though the hero was still
  // rising.
  hero_->startSmartJump(true);
  EXPECT_EQ(hero_->getRoleStatus(), 38);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().y, 800);
  frame();
  hero_->startSmartJump(true);  // the air jump is spent
  // One frame of fresh gravity has made 800 into 780; another air jump would have put it back to
  // 800.
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().y, 780);
  EXPECT_EQ(jumpSounds(), 2u);

  untilRunning();
  ASSERT_EQ(hero_->getRoleStatus(), 3);
  hero_->startSmartJump(true);  // from the ground, a plain jump
  // Past the 29 rising frames, so the air jump is tried from a drop this time.
  frames(35);
  ASSERT_TRUE(isDrop(hero_->getRoleStatus()));
  hero_->startSmartJump(true);  // landing gave the air jump back
  EXPECT_EQ(hero_->getRoleStatus(), 38);
  // Two jumps from the ground and two in the air; the refused touches added nothing.
  EXPECT_EQ(jumpSounds(), 4u);
}

TEST_F(HeroTest, FallsBelowEveryGroundWithoutLanding) {
  makeHero(1, {2500, 300});  // map 1's ground ends at x = 1920
  hero_->startSmartJump(false);
  frames(300);
  EXPECT_TRUE(isDrop(hero_->getRoleStatus()));
  EXPECT_LT(feet(), -1000);
  float speed = hero_->getCurrSpeed().y;
  // After 300 frames the fall is still quickening, so no limit on the fall speed has been reached.
  frame();
  EXPECT_LT(hero_->getCurrSpeed().y, speed);
}

TEST_F(HeroTest, SpeedControlsAroundTheRunSpeed) {
  makeHero(3);
  EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2(400, 0));
  hero_->setCurrSpeedDown(0);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 10);  // never 400 - 750
  // Speeding up starts from the run speed and not from the slowed 10, so slowing and speeding up
  // do not add together.
  hero_->setCurrSpeedUp(0);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 1200);
  hero_->resetCurrSpeed();
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 400);
  hero_->setRealRunSpeed(800);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 800);
  // Slowing takes off 750: 800 - 750 = 50 stands as it is, while 400 - 750 fell below the floor of
  // 10.
  hero_->setCurrSpeedDown(0);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 50);
  hero_->resumeRealRunSpeed();
  EXPECT_EQ(hero_->getRunSpeed(), stage::Vec2(400, 0));

  hero_->startSmartJump(false);
  hero_->setRealRunSpeed(650);  // outside the run status only the run speed changes
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 400);
  hero_->stopRole();
  EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2());
}

TEST_F(HeroTest, KnockBackSpinsHalfASecondThenFallsAtHalfTheRunSpeed) {
  struct Case {
    std::function<void(RunSpriteRole*)> hit;
    int status;
    // Works out the shift from the first two random draws, x from the first and y from the second.
    // The left hit throws back by 50 to 149, the right one forward by 150 to 249 and the middle
    // one forward by 50 to 99; each goes up by 150 to 249.
    std::function<stage::Vec2(long, long)> knock;
  } cases[] = {
      {&RunSpriteRole::startLeftUnderAttack, 36,
       [](long r1, long r2) { return stage::Vec2(-(r1 % 100) - 50, r2 % 100 + 150); }},
      {&RunSpriteRole::startRightUnderAttack, 37,
       [](long r1, long r2) { return stage::Vec2(r1 % 100 + 150, r2 % 100 + 150); }},
      {&RunSpriteRole::startMidUnderAttack, 37,
       [](long r1, long r2) { return stage::Vec2(r1 % 50 + 50, r2 % 100 + 150); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    makeHero(4);
    frames(3);
    // Seeding twice with the same number lets the test read the two draws ahead and then has the
    // hero draw the same ones. Nothing random may run between the second seed and the hit, or the
    // expected place is wrong.
    srand48(11);
    long r1 = lrand48();
    long r2 = lrand48();
    srand48(11);
    stage::Vec2 from = hero_->getRolePos();
    c.hit(hero_);
    EXPECT_EQ(hero_->getRoleStatus(), c.status);
    EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2());  // the controller stopped
    // Counts how long the spin lasts; the bound of 60 stops the loop if the drop never comes.
    int n = 0;
    while (!isDrop(hero_->getRoleStatus()) && n < 60) {
      frame();
      ++n;
    }
    EXPECT_EQ(n, 30);
    stage::Vec2 knocked = from + c.knock(r1, r2);
    EXPECT_NEAR(hero_->getRolePos().x, knocked.x, 1e-3);
    EXPECT_NEAR(hero_->getRolePos().y, knocked.y, 1e-3);
    // Half of the run speed of 400, with y starting from rest, so the fall begins as from a
    // standstill.
    EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2(200, 0));
    EXPECT_EQ(hero_->getMoveController().getMoveType(), BasMoveController::MoveBallistic);
    untilRunning();
    EXPECT_FLOAT_EQ(feet(), groundTop_);
  }
}

TEST_F(HeroTest, ASecondHitDuringTheSpinReplacesTheFirst) {
  makeHero(1);
  hero_->startRightUnderAttack();
  // A third of the first spin; the second hit has to start from the place reached by now.
  frames(10);
  srand48(5);
  long r1 = lrand48();
  long r2 = lrand48();
  srand48(5);
  stage::Vec2 from = hero_->getRolePos();
  hero_->startLeftUnderAttack();
  // The first spin has 20 of its 30 frames left. Were its end still waiting, the loop would stop
  // at 20 instead of 30.
  int n = 0;
  while (!isDrop(hero_->getRoleStatus()) && n < 60) {
    frame();
    ++n;
  }
  EXPECT_EQ(n, 30);
  EXPECT_NEAR(hero_->getRolePos().x, from.x - (r1 % 100) - 50, 1e-3);
  EXPECT_NEAR(hero_->getRolePos().y, from.y + r2 % 100 + 150, 1e-3);
  frames(20);
  EXPECT_TRUE(isDrop(hero_->getRoleStatus()));  // no late end of the first spin
}

TEST_F(HeroTest, PausedRollWaitsAndResumesFromItsFirstFrame) {
  makeHero(1);
  hero_->startSmartJump(false);
  frames(3);
  hero_->gamePaused();
  // From here on the director alone is stepped, since the roll runs on its time. Sixty steps are
  // far more than the roll needs, so a roll that did not pause would have left status 38.
  stage::Director::shared().stepLogic();
  for (int i = 0; i < 60; ++i) stage::Director::shared().stepLogic();
  EXPECT_EQ(hero_->getRoleStatus(), 38);
  hero_->gameResumed();
  int n = 0;
  while (hero_->getRoleStatus() == 38 && n < 60) {
    stage::Director::shared().stepLogic();
    ++n;
  }
  // 0.16 s is 9.6 frames. The three played before the pause do not count; a roll that went on from
  // there would need about 7 and fail.
  EXPECT_NEAR(n, 10, 1);  // roll 1 lasts 0.16 s
}

TEST_F(HeroTest, RunningLeavesADustTrailEverySixthFrame) {
  makeHero(1);
  auto trails = [this] {
    size_t n = 0;
    // Dust sprites are known by their z order of -1, which sets them behind the hero in the shared
    // batch.
    for (stage::Node* child : batch_->getChildren()) n += child->getZOrder() == -1;
    return n;
  };
  // The first trail may come at any of the first six frames, so the count of six starts from the
  // frame in which it appears.
  for (int n = 0; n < 6 && trails() == 0; ++n) frame();
  EXPECT_EQ(trails(), 1u);
  frames(5);
  EXPECT_EQ(trails(), 1u);
  frame();
  EXPECT_EQ(trails(), 2u);
  frames(60);
  // 0.8 s is 48 frames, and with one trail in six that makes 8 alive at a time, give or take one
  // at the edges.
  EXPECT_LE(trails(), 9u);  // each lasts 0.8 s
  EXPECT_GE(trails(), 7u);
  hero_->release();
  // Keeps TearDown from releasing the hero a second time.
  hero_ = nullptr;
  EXPECT_EQ(batch_->getChildrenCount(), 0u);  // trails and proxy go with the hero
}

TEST_F(HeroTest, IceBoundFliesAboveGroundSmashesOnEachTouchThenFalls) {
  makeHero(2);
  frames(3);
  stage::Rect ground = map_->getFirstGround();
  hero_->startIceBound(1.0f, ground);
  EXPECT_EQ(hero_->getRoleStatus(), 54);
  EXPECT_TRUE(hero_->isInSkillStatus());
  EXPECT_FLOAT_EQ(hero_->getRolePos().y, ground.maxY() + 300);
  float x = hero_->getRolePos().x;
  frames(6);
  // Flying keeps the run speed: 6 frames of 400 / 60 are 40 points.
  EXPECT_NEAR(hero_->getRolePos().x, x + 400 * 6 * kDt, 1e-3);

  // In this skill a touch means a smash towards the ground and not a jump, whatever the two-jump
  // argument says.
  hero_->startSmartJump(false);
  EXPECT_EQ(hero_->getRoleStatus(), 55);
  EXPECT_TRUE(hero_->isInAttackStatus());
  frames(6);
  EXPECT_LT(hero_->getRolePos().y, ground.maxY() + 300 - 100);
  hero_->startSmartJump(true);  // no smash during a smash
  // Thirteen frames after the touch the hero has gone down, come back up to its flying height and
  // can smash again.
  frames(7);
  EXPECT_EQ(hero_->getRoleStatus(), 54);
  EXPECT_FLOAT_EQ(hero_->getRolePos().y, ground.maxY() + 300);
  EXPECT_EQ(jumpSounds(), 0u);
  // The refused second touch was silent as well, as this counts the effects of the whole test.
  EXPECT_EQ(audio_->callsOf("playEffect").size(), 1u);  // the smash sound

  // 19 frames have passed since the start, so 60 more take the hero beyond its 1 second and the
  // skill ends by itself.
  frames(60);
  EXPECT_TRUE(isDrop(hero_->getRoleStatus()));
  EXPECT_EQ(hero_->getSkillType(), RunSpriteRole::kNoSkill);
  untilRunning();
  EXPECT_FLOAT_EQ(feet(), groundTop_);
}

TEST_F(HeroTest, AHitDuringTheSmashEndsTheIceBound) {
  makeHero(3);
  // Five seconds are far more than the frames below, so it is the hit that ends the skill and not
  // its time.
  hero_->startIceBound(5.0f, map_->getFirstGround());
  hero_->startSmartJump(false);
  frames(2);
  hero_->startMidUnderAttack();
  EXPECT_EQ(hero_->getSkillType(), RunSpriteRole::kNoSkill);
  frames(30);
  EXPECT_TRUE(isDrop(hero_->getRoleStatus()));
  untilRunning();
  EXPECT_EQ(hero_->getRoleStatus(), 3);
}

TEST_F(HeroTest, SteeringStaysInItsBandAndGoldIsPulledIn) {
  makeHero(1);
  // A huge travel either way ends on the limits: 300 to 600 for the eat-gold dash and 200 to 500
  // for the big wheel.
  struct Case {
    float travel, eatGold, bigWheel;
  } cases[] = {{100000, 600, 500}, {-100000, 300, 200}};
  for (const Case& c : cases) {
    hero_->adjustPosInEatGold({0, 0}, {0, c.travel});
    EXPECT_FLOAT_EQ(hero_->getRolePos().y, c.eatGold);
    hero_->adjustPosInBigWheel({0, 0}, {0, c.travel});
    EXPECT_FLOAT_EQ(hero_->getRolePos().y, c.bigWheel);
  }
  // The loop left the hero at 200, the wheel's lower limit. A hundredth of the finger's travel is
  // used, so 5000 lifts it by 50.
  hero_->adjustPosInBigWheel({0, 0}, {0, 5000});
  EXPECT_FLOAT_EQ(hero_->getRolePos().y, 200 + 50);
  EXPECT_EQ(hero_->getGoldAttractCollRect(), hero_->getCollRect());  // no magnet, no dash

  BasAnimSprite* gold = UiResMgr::getInstance()->getAnimSpriteByName("gold");
  ASSERT_NE(gold, nullptr);
  // The gold changes parent and is taken off the stage in the end, so the test holds a reference
  // to ask it afterwards.
  gold->retain();
  gold->setPosition(900, 400);
  mapNode_->addChild(gold);
  hero_->attractGold(gold);
  // The gold now hangs under a node placed at the hero, which gives the pull the hero's position
  // as its origin.
  EXPECT_EQ(gold->getParent()->getPosition(), hero_->getRolePos());
  frame();
  EXPECT_TRUE(gold->isRunning());
  // With the frame above this makes eight, after which the gold has been taken in and has no
  // parent.
  frames(7);
  EXPECT_EQ(gold->getParent(), nullptr);
  gold->release();
}

TEST_F(HeroTest, IronSkinShowsWhileOn) {
  makeHero(4);
  EXPECT_FALSE(hero_->isInIronSkin());
  // Ending a skin that is not on has to do nothing, and the one started next has to show as usual.
  hero_->endIronSkin();
  hero_->startIronSkin();
  EXPECT_TRUE(hero_->isInIronSkin());
  frames(31);
  hero_->endIronSkin();
  EXPECT_FALSE(hero_->isInIronSkin());
  // A skin that was ended can be put on again.
  hero_->startIronSkin();
  EXPECT_TRUE(hero_->isInIronSkin());
}

TEST_F(HeroTest, EatGoldDashScrollsTheMapWithTheHeroThenFallsAtItsSpeed) {
  makeHero(1);
  frames(3);
  stage::Rect ground = map_->getFirstGround();
  hero_->startEatGold(1.0f, ground);
  EXPECT_TRUE(hero_->isInEatGoldStatus());
  EXPECT_TRUE(hero_->isInSkillStatus());
  EXPECT_EQ(hero_->getRolePos(), stage::Vec2(600, ground.maxY() + 300));
  EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2(4000, 0));
  // The dash keeps a node with tag 64 in the map node for as long as it lasts; it follows the hero
  // and goes when the dash ends.
  ASSERT_NE(mapNode_->getChildByTag(64), nullptr);
  // At 4000 a second six frames are 400 points, for the hero to the right and for the map node to
  // the left.
  frames(6);
  // The map node scrolls left by what the hero moved, so the hero keeps its place on screen.
  EXPECT_NEAR(mapNode_->getPositionX(), -(hero_->getRolePos().x - 600), 1e-2);
  EXPECT_EQ(mapNode_->getChildByTag(64)->getPosition(), hero_->getRolePos());
  hero_->setCurrSpeedDown(0);  // ignored during the dash
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 4000);
  // In the dash gold is picked up in a box of its own, 384 x 512, whose corner lies two body
  // widths left of and two body heights below the body's.
  stage::Rect pick = hero_->getGoldAttractCollRect();
  stage::Rect body = hero_->getCollRect();
  EXPECT_EQ(pick, stage::Rect(body.origin - stage::Vec2(2 * body.size.width, 2 * body.size.height), {384, 512}));

  // 66 frames in all, past the 1 second. The fall that follows keeps the dash speed of 4000 and
  // does not drop back to 400.
  frames(60);
  EXPECT_TRUE(isDrop(hero_->getRoleStatus()));
  EXPECT_EQ(hero_->getSkillType(), RunSpriteRole::kNoSkill);
  EXPECT_EQ(mapNode_->getChildByTag(64), nullptr);
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 4000);
}

TEST_F(HeroTest, ADashStartedDuringAnotherEndsTheFirst) {
  makeHero(2);
  stage::Rect ground = map_->getFirstGround();
  // Long enough that it cannot run out here, so the node with tag 64 can only go because the next
  // skill took over.
  hero_->startEatGold(5.0f, ground);
  hero_->startBigGod(1.0f, ground);
  EXPECT_EQ(mapNode_->getChildByTag(64), nullptr);
  ASSERT_NE(mapNode_->getChildByTag(2), nullptr);
  EXPECT_TRUE(hero_->isInBigGodStatus());
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 800);
  // The collision box is now the giant's, centred on the hero's x with its lower edge on the
  // ground, so code that uses the box must ask for it again after the change.
  stage::Rect body = hero_->getCollRect();
  EXPECT_NEAR(body.midX(), hero_->getRolePos().x, 1e-3);
  EXPECT_NEAR(body.minY(), ground.maxY(), 1e-3);  // the giant stands on the ground
  EXPECT_GT(body.size.height, 100);

  // Replaces the giant in the same way: the node with tag 2 goes at once and one with tag 16 takes
  // its place until the wheel ends.
  hero_->startBigWheel(1.0f, ground);
  EXPECT_EQ(mapNode_->getChildByTag(2), nullptr);
  EXPECT_TRUE(hero_->isInBigWheelStatus());
  frames(62);
  EXPECT_TRUE(isDrop(hero_->getRoleStatus()));
  EXPECT_EQ(mapNode_->getChildByTag(16), nullptr);
  // The wheel's fall goes at the plain run speed, with nothing left of the giant's 800.
  EXPECT_FLOAT_EQ(hero_->getCurrSpeed().x, 400);
  untilRunning();
  EXPECT_FLOAT_EQ(feet(), groundTop_);
}

TEST_F(HeroTest, RoleSkillsOfRoles3And4StopToAttackThenRunOn) {
  for (int role = 1; role <= 4; ++role) {
    SCOPED_TRACE(role);
    makeHero(role);
    frames(2);
    hero_->startRoleSkill();
    // Roles 1 and 2 are not stopped by their skill: status and controller stay as they were, so
    // there is nothing to wait for.
    if (role < 3) {
      EXPECT_EQ(hero_->getRoleStatus(), 3);
      EXPECT_TRUE(hero_->getMoveController().isRunning());
      continue;
    }
    EXPECT_EQ(hero_->getRoleStatus(), 9);
    // Status 9 counts as running although the hero stands still, so isInRunStatus does not prove
    // that the status is 3 or that the hero moves.
    EXPECT_TRUE(hero_->isInRunStatus());
    EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2());
    int n = 0;
    while (hero_->getRoleStatus() == 9 && n < 120) {
      frame();
      ++n;
    }
    // Ending within 60 frames, well under the loop's bound of 120, shows that the attack finished
    // by itself.
    EXPECT_LT(n, 60);
    EXPECT_EQ(hero_->getRoleStatus(), 3);
    EXPECT_EQ(hero_->getCurrSpeed(), stage::Vec2(400, 0));
  }
  size_t skillSounds = 0;
  for (const auto& call : audio_->callsOf("playEffect")) {
    skillSounds += call.path.find("effect23") != std::string::npos || call.path.find("effect24") != std::string::npos ||
                   call.path.find("effect25") != std::string::npos;
  }
  // Three plays over four roles, counted for the three sounds together, so this does not tell
  // which role played which.
  EXPECT_EQ(skillSounds, 3u);
}
