/*
 * Steps the move controllers of roles, sprites and map elements by hand, without a scene or
 * resources, and compares positions and speeds with worked values. A controller takes a speed and
 * a type and has to be set running before update moves its target. The role and sprite controllers
 * let gravity grow from frame to frame, while the map element one keeps it constant. The last test
 * stands apart and covers how armor and hp answer damage.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/actors/BasMapMoveRole.h"
#include "game/world/BasRoleAttr.h"
#include "game/world/BasSpriteRole.h"
#include "game/world/MapElemMoveController.h"
#include "game/world/RoleMoveController.h"
#include "game/world/SpriteMoveController.h"

namespace {

// Speeds are per second, so one frame of this length moves a speed of 600 by 10 and a speed of 120
// by 2.
constexpr float kDt = 1.0f / 60;

// A role that only keeps a position.
struct PointRole : BasSpriteRole {
  void setRolePos(stage::Vec2 p) override { pos = p; }
  stage::Vec2 getRolePos() override { return pos; }
  stage::Vec2 pos{100, 200};
};

}  // namespace

TEST(RoleMoveController, EachTypeMovesTheRoleOneFrame) {
  // Expected places count from the role's start at (100, 200). The two gravity types take 20 off
  // the y speed before they move, so they rise by 100 / 60 and not by 120 / 60.
  struct Case {
    BasMoveController::MoveControllerType type;
    stage::Vec2 expected;
    float speedY;
  } cases[] = {
      {BasMoveController::MoveHorizontal, {110, 200}, 120},                      // x only, y speed kept
      {BasMoveController::MoveBallistic, {110, 200 + 100.0f / 60}, 100},         // 120 - 20
      {BasMoveController::MoveVerticalGravity, {100, 200 + 100.0f / 60}, 100},  // y only
      {BasMoveController::MoveVerticalSpeed, {100, 202}, 120},
      {BasMoveController::MoveSpriteBallistic, {100, 200}, 120},  // not a role type
  };
  for (const Case& c : cases) {
    // A new role and controller for each case, so that speed lost to gravity in one does not reach
    // the next.
    auto* role = new PointRole();
    RoleMoveController ctrl(role);
    ctrl.setMoveType(c.type);
    ctrl.setSpeed({600, 120});
    ctrl.setRunning(true);
    ctrl.update(kDt);
    EXPECT_NEAR(role->pos.x, c.expected.x, 1e-3) << c.type;
    EXPECT_NEAR(role->pos.y, c.expected.y, 1e-3) << c.type;
    EXPECT_FLOAT_EQ(ctrl.getSpeed().y, c.speedY) << c.type;
    role->release();
  }
}

TEST(RoleMoveController, JumpOf800RisesFor29FramesWithGrowingGravity) {
  auto* role = new PointRole();
  RoleMoveController ctrl(role);
  ctrl.setMoveType(BasMoveController::MoveBallistic);
  ctrl.setSpeed({400, 800});
  ctrl.setRunning(true);
  int rising = 0;
  // The break skips the increment, so the frame that stops rising is run but not counted: 30
  // updates for 29 rising frames.
  for (float last = role->pos.y;; ++rising) {
    ctrl.update(kDt);
    if (role->pos.y <= last) break;
    last = role->pos.y;
  }
  // Gravity starts at 20 and grows by 0.5 after each frame. After 29 frames the speed is 800 - 580
  // - 203 = 17, still upwards; the 30th takes off 34.5 and leaves -17.5, with gravity now at 35.
  EXPECT_EQ(rising, 29);
  EXPECT_FLOAT_EQ(ctrl.getGravityY(), 20 + 0.5f * 30);
  EXPECT_FLOAT_EQ(ctrl.getSpeed().y, 800 - 20 * 30 - 0.25f * 30 * 29);
  role->release();
}

TEST(RoleMoveController, SpeedXKeepsTheGatheredGravitySetSpeedRestartsIt) {
  auto* role = new PointRole();
  RoleMoveController ctrl(role);
  ctrl.setMoveType(BasMoveController::MoveBallistic);
  ctrl.setSpeed({400, 0});
  ctrl.setRunning(true);
  for (int i = 0; i < 10; ++i) ctrl.update(kDt);
  // Ten frames have brought gravity to 20 + 10 * 0.5 = 25. Setting one axis keeps that, so a fall
  // goes on quickening, whereas setSpeed starts again from 20 and 0.5.
  ctrl.setSpeedX(4000);
  ctrl.setSpeedY(-50);
  EXPECT_FLOAT_EQ(ctrl.getGravityY(), 25);
  ctrl.setSpeed({400, 0});
  EXPECT_FLOAT_EQ(ctrl.getGravityY(), 20);
  EXPECT_FLOAT_EQ(ctrl.getFallRateY(), 0.5f);
  ctrl.setGravityY(7);
  ctrl.setFallRateY(2);
  ctrl.resetGravity();
  EXPECT_FLOAT_EQ(ctrl.getGravityY(), 20);
  EXPECT_FLOAT_EQ(ctrl.getFallRateY(), 0.5f);
  role->release();
}

TEST(RoleMoveController, StoppedControllerLeavesThePositionWhateverItsType) {
  auto* role = new PointRole();
  RoleMoveController ctrl(role);
  // setRunning is not called here, so update has to leave both the position and the y speed alone,
  // in the gravity types too.
  ctrl.setSpeed({600, 120});
  for (auto type : {BasMoveController::MoveHorizontal, BasMoveController::MoveBallistic,
                    BasMoveController::MoveVerticalGravity, BasMoveController::MoveVerticalSpeed}) {
    ctrl.setMoveType(type);
    ctrl.update(kDt);
  }
  EXPECT_EQ(role->pos, stage::Vec2(100, 200));
  EXPECT_FLOAT_EQ(ctrl.getSpeed().y, 120);
  role->release();
}

TEST(SpriteMoveController, MovesTheNodeInTypes1And6Only) {
  stage::Sprite* node = stage::Sprite::create(nullptr);
  SpriteMoveController ctrl(node);
  ctrl.setSpeed({60, 120});
  ctrl.setRunning(true);
  // For a sprite this type moves both axes, (60 / 60, 120 / 60) = (1, 2), unlike the role
  // controller, which leaves y alone.
  ctrl.setMoveType(BasMoveController::MoveHorizontal);
  ctrl.update(kDt);
  EXPECT_EQ(node->getPosition(), stage::Vec2(1, 2));
  // Works like the role's ballistic type: 120 - 20 = 100 gives a rise of 100 / 60, and gravity has
  // grown to 20.5 for the next frame.
  ctrl.setMoveType(BasMoveController::MoveSpriteBallistic);
  ctrl.update(kDt);
  EXPECT_NEAR(node->getPositionY(), 2 + 100.0f / 60, 1e-4);
  EXPECT_FLOAT_EQ(ctrl.getGravityY(), 20.5f);
  ctrl.setMoveType(BasMoveController::MoveBallistic);
  stage::Vec2 before = node->getPosition();
  ctrl.update(kDt);
  EXPECT_EQ(node->getPosition(), before);
}

TEST(MapElemMoveController, TypesMoveTheActorGravityDoesNotGrow) {
  stage::Sprite* client = stage::Sprite::create(nullptr);
  // Keeps the sprite alive for as long as the actor uses it; released at the end of the test.
  client->retain();
  BasMapMoveRole actor(nullptr, client);
  MapElemMoveController ctrl(&actor);
  ctrl.setSpeed({60, 120});
  ctrl.update(kDt);
  EXPECT_EQ(actor.getPos(), stage::Vec2());  // not running yet
  // No type has been set yet, and the default moves x alone: y stays at 0 in spite of its speed of
  // 120.
  ctrl.setRunning(true);
  ctrl.update(kDt);
  EXPECT_EQ(actor.getPos(), stage::Vec2(1, 0));
  ctrl.setMoveType(MapElemMoveController::MoveXY);
  ctrl.update(kDt);
  EXPECT_EQ(actor.getPos(), stage::Vec2(2, 2));
  ctrl.setMoveType(MapElemMoveController::MoveGravity);
  // Two frames with the same 20 taken off each time: speeds of 100 and then 80, so y goes from 2
  // to 2 + 180 / 60 = 5.
  ctrl.update(kDt);
  ctrl.update(kDt);
  EXPECT_FLOAT_EQ(ctrl.getSpeed().y, 80);
  EXPECT_NEAR(actor.getPos().y, 2 + (100 + 80) / 60.0f, 1e-4);
  client->release();
}

TEST(BasRoleAttr, DamageAboveTheArmorTakesHp) {
  struct Case {
    int hp, armor, damage;
    bool answer;
    int hpAfter;
  } cases[] = {
      {10, 3, 3, false, 10},  // equal to the armor: nothing
      {10, 3, 4, true, 9},    // one above: 1 hp
      {10, 3, 2, false, 10},
      {5, 0, 5, true, 0},     // 0 hp is still alive
      {5, 0, 6, false, -1},
  };
  for (const Case& c : cases) {
    BasRoleAttr attr;
    attr.setHp(c.hp);
    attr.setArmor(c.armor);
    // False has two meanings, which isLive tells apart: the armor held (damage 3 against armor 3,
    // hp still 10), or the hit killed (5 - 6 = -1).
    EXPECT_EQ(attr.getHurt(c.damage), c.answer) << c.damage;
    EXPECT_EQ(attr.getHp(), c.hpAfter) << c.damage;
    EXPECT_EQ(attr.isLive(), c.hpAfter >= 0);
  }
}
