// The menu's head follows the current role and its upgrades through the gate manager.
#include <gtest/gtest.h>

#include "game/screens/HeadRole.h"
#include "tests/game/screens/ScreensFixture.h"

using HeadRoleTest = ScreensFixture;

TEST_F(HeadRoleTest, FollowsTheCurrentRoleAndItsUpgrades) {
  auto* root = new uilib::BasWidget();
  root->setWidth(kWidth);
  root->setHeight(kHeight);
  scene_->addChild(root);
  auto* head = new HeadRole(root);
  EXPECT_EQ(head->getCurrIndex(), 0);
  head->setRole(1);
  root->layout(true);
  EXPECT_EQ(head->getCurrIndex(), 1);
  EXPECT_EQ(head->getLevelText(), "1");
  EXPECT_EQ(head->getHpText(), "30");
  GateMgr* gate = GateMgr::getInstance();
  gate->changeCurrRole(2, true);
  EXPECT_EQ(head->getCurrIndex(), 2);
  EXPECT_EQ(head->getHpText(), "10");
  gate->setRoleUnlock(2);
  gate->resetRoleInfo(2, true);
  EXPECT_EQ(head->getLevelText(), "1");
  EXPECT_EQ(head->getHpText(), "20");
  // An upgrade of another role rebuilds the head for that role.
  gate->resetRoleInfo(3, true);
  EXPECT_EQ(head->getCurrIndex(), 3);
  head->setRole(9);
  EXPECT_EQ(head->getCurrIndex(), 0);
}
