/*
 * Drives the run world's actor manager against a real map and checks what it does with enemies,
 * coins, pickups, rolling and falling hazards, and bosses. A test adds actors through the manager,
 * passes hero rectangles to its check methods, then reads the outcome from the manager's own
 * collections, from the calls FakeLink recorded and from the sounds the audio recorder kept. The
 * manager is one shared instance, so set-up and tear-down clear it and rewire it around each test.
 * Time has two halves: the manager's update moves actors, while the director's step plays
 * animations and actions. Placement draws from lrand48, so seeding with srand48 makes a layout
 * repeatable.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Files.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/AttackNpcMoveRole.h"
#include "engine/content/Sprites.h"
#include "game/actors/BasAnimSprite.h"
#include "engine/actions/MoveBy.h"
#include "game/actors/BigGodEffect.h"
#include "game/actors/BossNpcMoveRole.h"
#include "game/actors/BurstAnims.h"
#include "game/actors/BigWheelEffect.h"
#include "game/actors/EatGoldEffect.h"
#include "game/actors/MapDropSprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/NormalNpcMoveRole.h"
#include "game/actors/RollMoveSprite.h"
#include "tests/game/GameResourcesFixture.h"
#include "game/actors/RunBoardLink.h"
#include "game/progress/GameDataMgr.h"
#include "game/world/GameTiledMap.h"

namespace fs = std::filesystem;

namespace {

// The board and hero as the manager sees them, recording what they were asked.
class FakeLink : public RunBoardLink {
 public:
  // Keeps the damage and drops the shake, so a test can compare the whole list: {1} means exactly
  // one hit of 1.
  void getHurt(int damage, int shake) override { hurts.push_back(damage); }
  void addLife(int life) override { lifeAdded += life; }
  void onSkillMapCB(int type) override { skills.push_back(type); }
  void setRoleMapRate(stage::Vec2 p) override {}
  stage::Node* getMapNode() override { return mapNode; }
  // With no previous map, the manager has to work from the current one alone.
  BasTiledMap* getPreMap() override { return nullptr; }
  BasTiledMap* getCurMap() override { return curMap; }
  bool isPaused() override { return false; }
  bool isChangingScene() override { return false; }
  stage::Vec2 getRolePos() override { return rolePos; }
  bool isInIronSkin() override { return ironSkin; }
  bool isInSkillStatus() override { return false; }
  bool isInAttackStatus() override { return false; }
  void startLeftUnderAttack() override { knocks.push_back("left"); }
  void startRightUnderAttack() override { knocks.push_back("right"); }
  void startMidUnderAttack() override { knocks.push_back("mid"); }
  void startStompJump() override { ++stompJumps; }
  // The two kinds of jump share one sum, so an expected value of 1 proves a single two-jump call
  // and no call of the other kind.
  void startSmartJump(bool twoJump) override { smartJumps += twoJump ? 1 : 100; }
  // Takes the coin off the stage at once instead of flying it to the hero, so a test need not step
  // frames before counting.
  void attractGold(BasAnimSprite* coin) override { coin->removeFromParent(true); }

  stage::Node* mapNode = nullptr;
  BasTiledMap* curMap = nullptr;
  bool ironSkin = false;
  // Stays at the origin unless a test moves it; the falling-item test sets it past the zone's end
  // to stop the rain.
  stage::Vec2 rolePos;
  std::vector<int> hurts;
  std::vector<int> skills;
  std::vector<std::string> knocks;
  int lifeAdded = 0;
  int stompJumps = 0;
  // One for each startSmartJump(true), a hundred for each startSmartJump(false).
  int smartJumps = 0;
};

// The generated assets, a running scene with the actors' batch under the map
// node, map 1 at the strip's start, and the manager wired to a fake board.
class MapNpcMgrTest : public GameResourcesFixture {
 protected:
  // The order matters: the base set-up makes the scene that addMapStrip() hangs its nodes on, and
  // those nodes and the map must exist before the link and the manager take their pointers. The
  // goal counters need their own clearing because they survive both clearAll() and startGame().
  void SetUp() override {
    GameResourcesFixture::SetUp();
    addMapStrip();
    link_.mapNode = mapNode_;
    link_.curMap = map_.get();
    mgr_->clearAll();
    mgr_->setBoardLink(&link_);
    mgr_->setNpcBatch(batch_);
    mgr_->startGame();
    mgr_->resetComboNum();
    mgr_->clearGameGoal();
  }
  // The manager outlives the test object that owns link_, so its pointer is taken back here, after
  // the actors are cleared and while the link still exists.
  void TearDown() override {
    mgr_->clearAll();
    mgr_->setBoardLink(nullptr);
    GameResourcesFixture::TearDown();
  }
  // Counts the recorded plays of one numbered sound since set-up. The dot after the number keeps
  // effect1 from matching effect13. The record is cumulative, so a test that loops over cases
  // compares against a count taken beforehand.
  size_t effectCount(int id) const {
    std::string name = "effect" + std::to_string(id) + ".";
    size_t n = 0;
    for (const auto& call : audio_->callsOf("playEffect")) n += call.path.find(name) != std::string::npos;
    return n;
  }
  size_t anyEffects() const { return audio_->callsOf("playEffect").size(); }
  // Game events come a frame or more apart; a sound starts at most once a frame.
  static void nextFrame() { stage::Director::shared().stepLogic(); }
  // Runs the gold check as often as it takes to reach its every-5th turn.
  void goldCheck(const stage::Rect& rect) {
    // Five calls in a row contain exactly one such turn wherever the counter stood, so each
    // goldCheck() amounts to one real check.
    for (int i = 0; i < 5; ++i) mgr_->checkGoldWithMainRole(rect);
  }
  stage::Rect groundTop() { return map_->getFirstGround(); }

  FakeLink link_;
  MapNpcMgr* mgr_ = MapNpcMgr::getInstance();
};

// Proves both the placement ranges and the order of the random draws: the enemies are added from
// seed 42, then the same seed is replayed by hand. An extra or reordered draw in the manager
// shifts the later values and fails the comparison.
TEST_F(MapNpcMgrTest, EnemiesOfTheFirstMapFillItsRightHalfFromTheDraws) {
  float mapW = map_->getMapSize().width;
  stage::Rect ground = map_->getFirstGround();
  srand48(42);
  mgr_->addNormalNpcToMap(map_.get(), 4, 1);
  mgr_->addAttackNpcToMap(map_.get(), 3, 2);
  ASSERT_EQ(mgr_->getNormalNpcs().size(), 4u);
  ASSERT_EQ(mgr_->getAttackNpcs().size(), 3u);

  // Replay the draws: speed, x (and a flyer's lift) per enemy, in that order.
  srand48(42);
  // Multisets make the comparison independent of the order in which the manager iterates its
  // enemies, while still keeping two enemies at the same x apart.
  std::multiset<float> normalX, attackX, attackLift;
  // The right half's width. On a map 1920 wide this is 960, so x runs from 960 to 1919.
  int span = static_cast<int>(mapW - mapW * 0.5f);
  for (int i = 0; i < 4; ++i) {
    // The speed draw is thrown away, but it must still be consumed or the next draw would not be
    // the one used for x.
    lrand48();
    normalX.insert(mapW * 0.5f + static_cast<float>(lrand48() % span));
  }
  for (int i = 0; i < 3; ++i) {
    lrand48();
    attackX.insert(mapW * 0.5f + static_cast<float>(lrand48() % span));
    // A flyer's lift runs from 10 to 209 above its resting height on the ground.
    attackLift.insert(10.0f + static_cast<float>(lrand48() % 200));
  }
  std::multiset<float> gotNormalX, gotAttackX, gotLift;
  for (NormalNpcMoveRole* enemy : mgr_->getNormalNpcs()) {
    gotNormalX.insert(enemy->getPos().x);
    float half = enemy->getCurrentAnim()->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(enemy->getPos().y, ground.maxY() + half);
    EXPECT_TRUE(enemy->isValid());
    EXPECT_EQ(enemy->getHp(), 1);
  }
  for (AttackNpcMoveRole* enemy : mgr_->getAttackNpcs()) {
    gotAttackX.insert(enemy->getPos().x);
    float half = enemy->getCurrentAnim()->getContentSize().height / 2;
    // Undoes the placement: taking off the ground's top and half the picture's height leaves the
    // bare lift. The multisets compare floats exactly, with no tolerance.
    gotLift.insert(enemy->getPos().y - ground.maxY() - half);
  }
  EXPECT_EQ(gotNormalX, normalX);
  EXPECT_EQ(gotAttackX, attackX);
  EXPECT_EQ(gotLift, attackLift);
}

// The first draw after seeding is the speed, from 150 to 349 units a second. Sixty updates of 1/60
// s make one second, so the distance covered equals the speed; a remainder of 37 gives 187. The
// tolerance absorbs the rounding of sixty small additions.
TEST_F(MapNpcMgrTest, EnemiesWalkRightAtTheirSpeed) {
  srand48(3);
  mgr_->addNormalNpcToMap(map_.get(), 1, 1);
  srand48(3);
  float speed = static_cast<float>(lrand48() % 200 + 150);
  NormalNpcMoveRole* enemy = *mgr_->getNormalNpcs().begin();
  float x0 = enemy->getPos().x;
  for (int i = 0; i < 60; ++i) mgr_->update(1.0f / 60);
  EXPECT_NEAR(enemy->getPos().x - x0, speed, 0.5f);
}

TEST_F(MapNpcMgrTest, GoldLayoutsAreDrawnWhateverThePattern) {
  // Layout 3 is three rows of eight: 24 coins from x 500 at y 300, 360, 420.
  for (int pattern : {-1, 0, 5}) {
    mgr_->clearAll();
    long draw = 0;
    // Looks for a seed whose layout draw leaves remainder 3 when divided by 8. Pattern -1 spends
    // one draw before the layout's, so there the second draw is the one tested.
    for (long seed = 0; seed < 200; ++seed) {
      srand48(seed);
      draw = lrand48();
      if (pattern == -1) draw = lrand48();
      if (draw % 8 == 3) {
        // Rewinds the generator, since the search has already used up the draws that
        // addGoldToMap() is to make.
        srand48(seed);
        break;
      }
    }
    // Catches a search that ran through all 200 seeds without a match.
    ASSERT_EQ(draw % 8, 3);
    mgr_->addGoldToMap(map_.get(), pattern);
    EXPECT_EQ(mgr_->getGoldSprites().size(), 24u) << "pattern " << pattern;
  }
}

TEST_F(MapNpcMgrTest, CoinsAreTakenWhereTheAttractionRectMeetsThemWithOneSound) {
  srand48(1);
  long seed = 0;
  for (;; ++seed) {
    srand48(seed);
    if (lrand48() % 8 == 3) break;
  }
  srand48(seed);
  mgr_->addGoldToMap(map_.get(), 0);
  ASSERT_EQ(mgr_->getGoldSprites().size(), 24u);
  // The hero's own box beside the first column takes only it; the magnet's
  // wider box takes every coin.
  stage::Rect hero(480, 280, 40, 160);
  goldCheck(hero);
  EXPECT_EQ(mgr_->getRoundGold(), 3);
  EXPECT_EQ(anyEffects(), 1u);
  // Spans x 180 to 1380 and y -20 to 740. The total then reads 24 because the first three coins
  // are already counted; the 21 taken here share one sound.
  stage::Rect magnet(hero.minX() - 300, hero.minY() - 300, 1200, 760);
  goldCheck(magnet);
  EXPECT_EQ(mgr_->getRoundGold(), 24);
  EXPECT_TRUE(mgr_->getGoldSprites().empty());
  EXPECT_EQ(anyEffects(), 2u);
  goldCheck(magnet);
  EXPECT_EQ(anyEffects(), 2u) << "no coin, no sound";
}

// Each step pays 5, and steps 3, 5 and 8 add 30, 50 and 80. Eight steps therefore give 40 + 160 =
// 200 and set the count back to 0, so the ninth adds 5 and leaves the count at 1.
TEST_F(MapNpcMgrTest, CombosPayOnTheThirdFifthAndEighthStep) {
  struct Case {
    int steps;
    int gold;
    size_t comboSounds;
    int countAfter;
  };
  const Case cases[] = {
      {2, 10, 0, 2}, {3, 15 + 30, 1, 3}, {5, 25 + 30 + 50, 2, 5}, {8, 40 + 30 + 50 + 80, 3, 0}, {9, 45 + 160, 3, 1},
  };
  for (const Case& c : cases) {
    // Both the round's gold and the combo count must start from zero, as each case states its
    // totals from a fresh run.
    mgr_->startGame();
    mgr_->resetComboNum();
    size_t before = effectCount(13);
    for (int i = 0; i < c.steps; ++i) {
      mgr_->addNormalGold({100, 100});
      nextFrame();
    }
    EXPECT_EQ(mgr_->getRoundGold(), c.gold) << c.steps << " steps";
    EXPECT_EQ(effectCount(13) - before, c.comboSounds) << c.steps << " steps";
    EXPECT_EQ(mgr_->getComboNum(), c.countAfter) << c.steps << " steps";
  }
  // The round still holds the last case's 205, so an unchanged total shows that no bonus was paid.
  mgr_->addComboGold(4, {0, 0});
  EXPECT_EQ(mgr_->getRoundGold(), 45 + 160) << "a count of 4 pays nothing";
}

// isValid() and isDie() mark two stages: a killed enemy turns invalid at once and stops counting
// as a target, while isDie() turns true when its death animation has finished.
TEST_F(MapNpcMgrTest, AStompFromAboveKillsAGreenEnemyAndASideHitHurtsTheHero) {
  srand48(5);
  mgr_->addNormalNpcToMap(map_.get(), 1, 1);
  mgr_->addAttackNpcToMap(map_.get(), 1, 1);
  NormalNpcMoveRole* green = *mgr_->getNormalNpcs().begin();
  AttackNpcMoveRole* red = *mgr_->getAttackNpcs().begin();

  // Running into the green enemy does nothing; falling onto it stomps it.
  stage::Rect onGreen = green->getCollRect();
  mgr_->checkWithMainRoleInRun(onGreen);
  EXPECT_TRUE(green->isValid());
  EXPECT_TRUE(link_.hurts.empty());
  // The same rectangle that was harmless in the run check kills here, so the outcome depends on
  // which check the hero's state calls, not on the overlap.
  mgr_->checkWithMainRoleInDrop(onGreen);
  EXPECT_FALSE(green->isValid());
  EXPECT_EQ(link_.stompJumps, 1);
  EXPECT_EQ(mgr_->getRoundGold(), 5);
  EXPECT_EQ(mgr_->getComboNum(), 1) << "a stomp builds the combo";
  EXPECT_EQ(effectCount(18), 1u);
  EXPECT_TRUE(link_.hurts.empty());

  // A second blow on the dying enemy only plays the sound.
  nextFrame();
  green->getHurt(1000);
  EXPECT_EQ(effectCount(18), 2u);
  EXPECT_FALSE(green->isDie());

  // Met from its left side the red enemy blows up and knocks the hero back left.
  stage::Rect redRect = red->getCollRect();
  // Begins 30 left of the enemy and is 40 wide, so it overlaps the enemy's left edge by 10.
  stage::Rect fromLeft(redRect.minX() - 30, redRect.minY(), 40, redRect.size.height);
  mgr_->checkWithMainRoleInRun(fromLeft);
  EXPECT_FALSE(red->isValid());
  EXPECT_EQ(link_.hurts, std::vector<int>{1});
  EXPECT_EQ(link_.knocks, std::vector<std::string>{"left"});
  EXPECT_EQ(effectCount(19), 1u);
  // Still 1 although the green enemy was struck twice: the blow on the dying enemy adds no second
  // kill.
  EXPECT_EQ(mgr_->getGameGoal().killGreenNum, 1);
  EXPECT_EQ(mgr_->getGameGoal().killRedNum, 0) << "a side hit is no kill";
}

// Two red enemies keep the checks apart: the run check must leave the first valid, and the drop
// check must kill the second, paying 10 and counting a red kill.
TEST_F(MapNpcMgrTest, IronSkinMakesRedEnemiesHarmlessInRunAndStompable) {
  srand48(9);
  mgr_->addAttackNpcToMap(map_.get(), 2, 1);
  link_.ironSkin = true;
  auto it = mgr_->getAttackNpcs().begin();
  AttackNpcMoveRole* first = *it++;
  AttackNpcMoveRole* second = *it;
  mgr_->checkWithMainRoleInRun(first->getCollRect());
  EXPECT_TRUE(first->isValid());
  mgr_->checkWithMainRoleInDrop(second->getCollRect());
  EXPECT_FALSE(second->isValid());
  EXPECT_TRUE(link_.hurts.empty());
  EXPECT_EQ(link_.smartJumps, 1);
  EXPECT_EQ(mgr_->getRoundGold(), 10);
  EXPECT_EQ(mgr_->getGameGoal().killRedNum, 1);
}

TEST_F(MapNpcMgrTest, DeadEnemiesFinishTheirAnimationAndPickupsStartSkills) {
  srand48(11);
  mgr_->addNormalNpcToMap(map_.get(), 1, 1);
  NormalNpcMoveRole* green = *mgr_->getNormalNpcs().begin();
  green->killBySkill(64);
  EXPECT_TRUE(green->isValid()) << "eat gold only plays the sound";
  green->killBySkill(16);
  EXPECT_FALSE(green->isValid());
  // Steps the director alone, because the death animation runs there and not in the manager's
  // update. The cap of 120 frames keeps a stuck animation from hanging the test.
  for (int i = 0; i < 120 && !green->isDie(); ++i) stage::Director::shared().stepLogic();
  EXPECT_TRUE(green->isDie());

  stage::Rect ground = map_->getFirstGround();
  mgr_->addSkillToMap(16, ground, map_.get());
  // Type 99 adds nothing, which is why two pickups are expected from three calls.
  mgr_->addSkillToMap(99, ground, map_.get());
  mgr_->addHpToMap(0, ground, map_.get());
  ASSERT_EQ(mgr_->getSkillFloats().size(), 2u);
  stage::Rect everywhere(-10000, -10000, 40000, 40000);
  // The falling check comes first, while both pickups are still there, so that the 20 life with no
  // skill shows which one it picked.
  mgr_->checkWithMainRoleInDrop(everywhere);
  EXPECT_EQ(link_.lifeAdded, 20);
  EXPECT_TRUE(link_.skills.empty()) << "a falling hero takes life pickups only";
  mgr_->checkWithMainRoleInRun(everywhere);
  EXPECT_EQ(link_.skills, std::vector<int>{16});
  EXPECT_TRUE(mgr_->getSkillFloats().empty());
}

// Once the frame's deferred releases are done, an enemy's registration and the
// batch are all that hold its animations; clearing must not touch one it freed.
TEST_F(MapNpcMgrTest, ClearingDeletesEnemiesAndBossWithTheirAnimationsOnStage) {
  srand48(5);
  mgr_->addNormalNpcToMap(map_.get(), 3, 1);
  mgr_->addAttackNpcToMap(map_.get(), 3, 2);
  mgr_->addBossToMap(3, map_.get());
  // Without this the pool would still hold references to the new animations, and clearAll() could
  // touch a released one without the test noticing.
  stage::ReleasePool::drain();
  // Three walkers' and three flyers' animations; the boss hangs on the map node instead, next to
  // the batch.
  ASSERT_EQ(batch_->getChildrenCount(), 6u);
  ASSERT_EQ(mapNode_->getChildrenCount(), 2u) << "the batch and the boss";
  mgr_->clearAll();
  EXPECT_EQ(batch_->getChildrenCount(), 0u);
  // The batch itself stays, since clearing removes the actors and not the layer they are drawn in.
  EXPECT_EQ(mapNode_->getChildrenCount(), 1u);
  EXPECT_TRUE(mgr_->getNormalNpcs().empty() && mgr_->getAttackNpcs().empty() && mgr_->getBossNpcs().empty());
}

// Goals span several runs, so clearAll() and startGame() must leave the counters alone. Clearing
// one counter must not disturb the others, and clearGameGoal() is what resets the distance.
TEST_F(MapNpcMgrTest, GoalCountersAddUpAcrossRunsUntilCleared) {
  mgr_->addRunDistance(120);
  mgr_->addRunDistance(30);
  mgr_->addReviveNum();
  mgr_->addKillGreenNum();
  mgr_->addKillRedNum();
  mgr_->addKillRedNum();
  mgr_->addRushTime(5);
  mgr_->addEnergyTime(7);
  mgr_->clearAll();
  mgr_->startGame();
  const GameGoal& goal = mgr_->getGameGoal();
  EXPECT_EQ(goal.runDistance, 150);
  EXPECT_EQ(goal.reviveNum, 1);
  EXPECT_EQ(goal.killGreenNum, 1);
  EXPECT_EQ(goal.killRedNum, 2);
  EXPECT_EQ(goal.rushTime, 5);
  EXPECT_EQ(goal.energyTime, 7);
  mgr_->clearKillRedNum();
  EXPECT_EQ(mgr_->getGameGoal().killRedNum, 0);
  EXPECT_EQ(mgr_->getGameGoal().runDistance, 150);
  mgr_->clearGameGoal();
  EXPECT_EQ(mgr_->getGameGoal().runDistance, 0);
}

}  // namespace

namespace {

class MapNpcMgrHazardTest : public MapNpcMgrTest {
 protected:
  // Steps the manager and the director (the animations) n frames.
  void frames(int n) {
    // Both calls belong to a frame: the update moves the actors and times the rain, and the
    // director step advances their animations.
    for (int i = 0; i < n; ++i) {
      mgr_->update(1.0f / 60);
      stage::Director::shared().stepLogic();
    }
  }
  // Adds a sprite and finds it by scanning for a valid one of that type. With two of the same type
  // on the map it may return the earlier one; it returns null when none matches.
  RollMoveSprite* addRoll(int type) {
    mgr_->addRollNpcToMap(map_.get(), type);
    for (RollMoveSprite* roll : mgr_->getRollSprites()) {
      if (roll->getType() == type && roll->isValid()) return roll;
    }
    return nullptr;
  }
};

TEST_F(MapNpcMgrHazardTest, RollSpritesRollLeftAndHighOnesFlyAboveTheLowOnes) {
  float groundTop = map_->getFirstGround().maxY();
  srand48(2);
  RollMoveSprite* saw = addRoll(1);
  RollMoveSprite* fullSaw = addRoll(2);
  ASSERT_TRUE(saw && fullSaw);
  EXPECT_FLOAT_EQ(saw->getRollPos().x, 1200);
  EXPECT_FLOAT_EQ(saw->getRollPos().y, groundTop + saw->getCollRect().size.height / 2);
  // The sprite's position is its centre, so half its height is taken off to get the gap between
  // its lower edge and the ground.
  float lift = fullSaw->getRollPos().y - groundTop - fullSaw->getCollRect().size.height / 2;
  EXPECT_GE(lift, 150);
  EXPECT_LT(lift, 300);
  frames(60);
  // From 1200 to 800 in sixty frames, which is 400 units a second to the left.
  EXPECT_NEAR(saw->getRollPos().x, 800, 1);
}

// Each burst is centred where its saw (10 higher) or fireball rolled; the full saw's is half as big again.
TEST_F(MapNpcMgrHazardTest, RollSpritesBurstWhereTheyRolled) {
  struct Case {
    int type;
    const char* burst;
    float lift, scale;
  } cases[] = {{1, "sawdestroy", 10, 1}, {2, "sawdestroy", 10, 1.5f}, {3, "attackanim1blow", 0, 1},
               {4, "attackanim1blow", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RollMoveSprite* roll = addRoll(c.type);
    ASSERT_NE(roll, nullptr);
    // Read before the collision, because the burst is to be looked up at the place the sprite had
    // when it was hit.
    stage::Vec2 at = roll->getRollPos();
    roll->setMapBatch(batch_);
    // Passing the sprite's own rectangle guarantees an overlap wherever it was placed.
    roll->collWithRole(roll->getCollRect());
    BasAnimSprite* burst = nullptr;
    for (stage::Node* child : batch_->getChildren()) {
      // The batch's children are plain nodes to the compiler, so the cast picks out those that
      // have an animation name to compare.
      auto* anim = dynamic_cast<BasAnimSprite*>(child);
      if (anim && anim->getAnimName() == c.burst && anim->getPosition() == at + stage::Vec2(0, c.lift)) burst = anim;
    }
    ASSERT_NE(burst, nullptr);
    stage::Rect box = burst->boundingBox();
    EXPECT_NEAR(box.midX(), at.x, 1e-3);
    EXPECT_NEAR(box.midY(), at.y + c.lift, 1e-3);
    // The bounding box includes the scale and the content size does not, so their ratio shows the
    // 1.5 of the full saw.
    EXPECT_FLOAT_EQ(box.size.height, burst->getContentSize().height * c.scale);
    mgr_->clearAll();
  }
}

TEST_F(MapNpcMgrHazardTest, AProtectedHeroKnocksAwayEveryRollSpriteUnharmed) {
  RollMoveSprite* saw = addRoll(1);
  RollMoveSprite* fireball = addRoll(3);
  // Sleep stops the rolling but not the collision: the check below still knocks this saw away.
  saw->setToSleep();
  frames(30);
  EXPECT_FLOAT_EQ(saw->getRollPos().x, 1200) << "a sleeping saw stays";
  link_.ironSkin = true;
  stage::Rect everywhere(-10000, -10000, 40000, 40000);
  mgr_->checkWithMainRoleAllTime(everywhere);
  EXPECT_FALSE(saw->isValid());
  EXPECT_FALSE(fireball->isValid());
  EXPECT_TRUE(link_.hurts.empty());
  EXPECT_EQ(effectCount(26), 1u);
  EXPECT_EQ(effectCount(14), 1u);
}

// Both saws overlap the rectangle in a single check, yet there is one hit and one saw left valid,
// so the check must stop hurting the hero after the first.
TEST_F(MapNpcMgrHazardTest, AnUnprotectedHeroIsHurtByTheFirstRollSpriteOnly) {
  addRoll(1);
  addRoll(1);
  stage::Rect everywhere(-10000, -10000, 40000, 40000);
  mgr_->checkWithMainRoleAllTime(everywhere);
  EXPECT_EQ(link_.hurts, std::vector<int>{1});
  EXPECT_EQ(link_.knocks, std::vector<std::string>{"mid"});
  size_t valid = 0;
  for (RollMoveSprite* roll : mgr_->getRollSprites()) valid += roll->isValid();
  EXPECT_EQ(valid, 1u);
}

TEST_F(MapNpcMgrHazardTest, FallingItemsRainInTheirZoneAndGoBelowFifty) {
  mgr_->addMapDropDef(1, 3, 0, 1920, 0.5f, map_.get());
  ASSERT_EQ(mgr_->getDropDefs().size(), 1u);
  // The item is due after 0.5 s. Thirty-one frames are about 0.517 s, one frame past it so that
  // rounding cannot hold it back, and well short of the second item at 1 s.
  frames(31);
  ASSERT_EQ(mgr_->getDropSprites().size(), 1u);
  MapDropSprite* item = *mgr_->getDropSprites().begin();
  EXPECT_GE(item->getPosition().x, 0);
  EXPECT_LT(item->getPosition().x, 1920);
  EXPECT_LT(item->getPosition().y, 700) << "it falls from 700";
  // The hero passes the zone's end: no more rain; the item leaves when it passes y 50.
  link_.rolePos = {2000, 0};
  int n = 0;
  // The cap of 600 frames is ten seconds; reaching it means an item never left, which the last
  // expectation reports.
  while (!mgr_->getDropSprites().empty() && n < 600) {
    frames(1);
    ++n;
  }
  EXPECT_TRUE(mgr_->getDropSprites().empty());
  EXPECT_TRUE(mgr_->getDropDefs().empty());
  EXPECT_LT(n, 600);
}

TEST_F(MapNpcMgrHazardTest, AnIronSkinnedHeroBurstsAFallingItemHarmlessly) {
  mgr_->addMapDropDef(3, 3, 0, 1920, 0.1f, map_.get());
  frames(7);
  ASSERT_EQ(mgr_->getDropSprites().size(), 1u);
  MapDropSprite* item = *mgr_->getDropSprites().begin();
  stage::Rect hero = item->boundingBox();
  // The protected round has to come first: once the unprotected hero is hurt, the list is no
  // longer empty.
  for (bool iron : {true, false}) {
    link_.ironSkin = iron;
    // Repeating the check with the same rectangle also shows that a burst item does not hit again,
    // as the hurts end at a single entry.
    for (int i = 0; i < 3; ++i) mgr_->checkDropItemWithMainRole(hero);
    EXPECT_FALSE(item->isValid());
    EXPECT_EQ(link_.hurts.empty(), iron);
    if (!iron) break;
    // Fourteen frames have now passed, about 0.233 s, so the second item due at 0.2 s has
    // appeared. The burst one is still listed, hence two sprites and the search for the valid one.
    frames(7);
    ASSERT_EQ(mgr_->getDropSprites().size(), 2u);
    for (MapDropSprite* next : mgr_->getDropSprites()) {
      if (next->isValid()) item = next;
    }
    hero = item->boundingBox();
  }
  EXPECT_EQ(link_.hurts, std::vector<int>{1});
  EXPECT_EQ(effectCount(14), 2u);
}

}  // namespace

namespace {

TEST_F(MapNpcMgrTest, DashEffectsAreBuiltFromTheirPicturesAndFollowTheHero) {
  BigWheelEffect* wheel = BigWheelEffect::create();
  ASSERT_NE(wheel, nullptr);
  stage::Sprite* picture = stage::Sprites::create("quenz/role/bigwheel.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(wheel->getWheelSize().width, picture->getContentSize().width * 0.6f);
  // Placed under the map node of the running scene so that the director's steps reach it. The
  // rotation is then read from its first child, because the picture turns and not the effect node.
  wheel->setInitPos({0, 0}, {100, 200});
  mapNode_->addChild(wheel);
  for (int i = 0; i < 15; ++i) stage::Director::shared().stepLogic();
  EXPECT_NE(wheel->getChildren().front()->getRotation(), 0) << "the wheel spins";

  BigGodEffect* god = BigGodEffect::create();
  ASSERT_NE(god, nullptr);
  EXPECT_GT(god->getGodSize().width, 0);
  EatGoldEffect* sparkle = EatGoldEffect::create();
  ASSERT_NE(sparkle, nullptr);
  sparkle->setInitPos({0, 0}, {40, 50});
  sparkle->setNewPos({60, 70});
  EXPECT_EQ(sparkle->getPosition(), stage::Vec2(60, 70));
  EXPECT_EQ(sparkle->getChildrenCount(), 4u);
}

}  // namespace

namespace {

class BossTest : public MapNpcMgrTest {
 protected:
  // Returns the boss on the map, whichever type was asked for. When one is already there the new
  // request is ignored and the old pointer comes back, which a test can compare; null means that
  // no boss was added.
  BossNpcMoveRole* addBoss(int type) {
    mgr_->addBossToMap(type, map_.get());
    return mgr_->getBossNpcs().empty() ? nullptr : *mgr_->getBossNpcs().begin();
  }
  // Scrolls the camera so that the screen's right edge passes the boss.
  void reachBoss(BossNpcMoveRole* boss) { mapNode_->setPositionX(-boss->getPos().x); }
  // Steps until the boss leaves (at most limit frames), counting the shots seen.
  int fight(BossNpcMoveRole* boss, int limit, size_t& shotsSeen) {
    int n = 0;
    // Holds distinct pointers, so a shot seen over many frames counts once. A later shot that
    // reuses a freed address is not counted again, so the number suits a test for some or none
    // rather than an exact count.
    std::set<BasAnimSprite*> seen;
    while (boss->isValid() && n < limit) {
      mgr_->update(1.0f / 60);
      stage::Director::shared().stepLogic();
      for (BasAnimSprite* shot : mgr_->getLeanBossFires()) seen.insert(shot);
      for (BasAnimSprite* shot : mgr_->getLineBossFires()) seen.insert(shot);
      ++n;
    }
    shotsSeen = seen.size();
    return n;
  }
};

TEST_F(BossTest, ABossWaitsForTheScreenEdgeThenAttacksFiveTimesAndLeaves) {
  struct Case {
    int type;
    bool shoots;
  };
  for (Case c : {Case{1, false}, Case{2, true}, Case{4, true}, Case{5, true}}) {
    mgr_->clearAll();
    // The previous case left the map scrolled to its boss; without the reset the next boss could
    // be on screen from the start and would not wait.
    mapNode_->setPositionX(0);
    srand48(c.type);
    mgr_->addNormalNpcToMap(map_.get(), 2, 1);
    BossNpcMoveRole* boss = addBoss(c.type);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(addBoss(3), boss) << "a second boss is never added";
    for (int i = 0; i < 30; ++i) mgr_->update(1.0f / 60);
    EXPECT_FALSE(boss->isEngaged()) << "boss " << c.type << " waits off screen";
    EXPECT_FALSE(mgr_->isInBossMode());

    reachBoss(boss);
    mgr_->update(1.0f / 60);
    EXPECT_TRUE(boss->isEngaged());
    EXPECT_TRUE(mgr_->isInBossMode());
    for (NormalNpcMoveRole* enemy : mgr_->getNormalNpcs()) EXPECT_FALSE(enemy->isValid()) << "cleared for the fight";

    // Sound 27 is the measure of the attacks: five more plays by the end of the fight mean five
    // attacks.
    size_t before = effectCount(27);
    size_t shots = 0;
    // The limit is 2400 frames, or 40 seconds. A result equal to it means that the boss was still
    // fighting.
    int frames = fight(boss, 60 * 40, shots);
    EXPECT_LT(frames, 60 * 40) << "boss " << c.type << " ends its fight";
    EXPECT_EQ(effectCount(27) - before, 5u) << "boss " << c.type;
    EXPECT_FALSE(mgr_->isInBossMode());
    EXPECT_EQ(shots > 0, c.shoots) << "boss " << c.type;
    // The boss is no longer valid here, but the manager still keeps and moves it, so its position
    // can be read and goes on falling.
    float x = boss->getPos().x;
    mgr_->update(1.0f / 60);
    EXPECT_LT(boss->getPos().x, x) << "it leaves to the left";
  }
}

// Boss 4 fires its later shots from the mouth 0.1 s apart: until then they
// neither show nor hit a hero standing at the mouth.
TEST_F(BossTest, DelayedShotsAppearAndHitOnlyWhenTheyStart) {
  srand48(4);
  BossNpcMoveRole* boss = addBoss(4);
  ASSERT_NE(boss, nullptr);
  reachBoss(boss);
  // Waits up to 30 seconds for a volley, recognised by two line shots existing at once.
  for (int n = 0; mgr_->getLineBossFires().size() < 2 && n < 60 * 30; ++n) {
    mgr_->update(1.0f / 60);
    stage::Director::shared().stepLogic();
  }
  ASSERT_GE(mgr_->getLineBossFires().size(), 2u);
  boss->setIsValid(false);  // only the shots meet the hero
  std::vector<BasAnimSprite*> waiting;
  for (BasAnimSprite* shot : mgr_->getLineBossFires()) {
    if (!shot->isVisible()) waiting.push_back(shot);
  }
  ASSERT_EQ(waiting.size(), mgr_->getLineBossFires().size() - 1) << "only the first shot flies at once";
  // A waiting shot has not moved yet, so its box marks the mouth, where the first shot has only
  // just started too.
  stage::Rect mouth = waiting.front()->boundingBox();
  mgr_->checkWithMainRoleAllTime(mouth);
  // The second call would find any waiting shot that could hit; the count staying at one shows
  // that they are passed over.
  mgr_->checkWithMainRoleAllTime(mouth);
  EXPECT_EQ(link_.hurts.size(), 1u) << "the first shot hits; the waiting ones pass";
  for (int i = 0; i < 13; ++i) stage::Director::shared().stepLogic();  // past the last delay, 0.2 s
  for (BasAnimSprite* shot : waiting) EXPECT_TRUE(shot->isVisible());
  // The box is read afresh because the shot has been moving since its delay ended.
  mgr_->checkWithMainRoleAllTime(waiting.front()->boundingBox());
  EXPECT_EQ(link_.hurts.size(), 2u) << "a started shot hits";
}

TEST_F(BossTest, BossShotsSpareAnIronSkinnedHeroButItsBodyHurts) {
  BossNpcMoveRole* boss = addBoss(2);
  ASSERT_NE(boss, nullptr);
  BasAnimSprite* shot = BurstAnims::createAnim("bossfire", "test");
  ASSERT_NE(shot, nullptr);
  // One below the batch's 500, so the shot is drawn behind the actors.
  mapNode_->addChild(shot, 499);
  shot->setPosition(100, 300);
  // The shot is handed over directly, so no fight has to be played out. No frame is stepped
  // afterwards, which keeps it at (100, 300), the middle of the rectangle below.
  mgr_->addLeanBossFire(shot, stage::MoveBy::create(1, {-400, -200}));
  link_.ironSkin = true;
  stage::Rect atShot(90, 290, 20, 20);
  mgr_->checkWithMainRoleAllTime(atShot);
  EXPECT_TRUE(mgr_->getLeanBossFires().empty()) << "the shot bursts";
  EXPECT_TRUE(link_.hurts.empty());
  // The boss has not been engaged and the hero still has iron skin, yet touching the body costs a
  // hit and a knock to the left.
  mgr_->checkWithMainRoleAllTime(boss->getCollRect());
  EXPECT_EQ(link_.hurts, std::vector<int>{1});
  EXPECT_EQ(link_.knocks, std::vector<std::string>{"left"});
}

}  // namespace

namespace {

// The death picture can differ in height from the living one, so one edge must stay fixed. If a
// 100 high enemy at y 50 to 150 dies with a 60 high picture, a walker's spans 50 to 110 and a
// flyer's 90 to 150.
TEST_F(MapNpcMgrTest, AFlyersDeathHangsFromItsTopEdgeAWalkersStandsOnItsBottom) {
  for (int name : {1, 2}) {
    mgr_->clearAll();
    srand48(name);
    mgr_->addNormalNpcToMap(map_.get(), 1, name);
    NormalNpcMoveRole* enemy = *mgr_->getNormalNpcs().begin();
    // Taken before the blow, because getCurrentAnim() gives the death animation afterwards.
    stage::Rect alive = enemy->getCurrentAnim()->boundingBox();
    enemy->getHurt(1000);
    ASSERT_NE(enemy->getCurrentAnim(), nullptr);
    stage::Rect dying = enemy->getCurrentAnim()->boundingBox();
    if (name == 1) {
      EXPECT_NEAR(dying.minY(), alive.minY(), 0.01f) << "walker";
    } else {
      EXPECT_NEAR(dying.maxY(), alive.maxY(), 0.01f) << "flyer";
    }
    EXPECT_FALSE(enemy->isValid());
    // No frame has been stepped since the blow, so the death animation cannot have finished.
    EXPECT_FALSE(enemy->isDie());
  }
}

}  // namespace
