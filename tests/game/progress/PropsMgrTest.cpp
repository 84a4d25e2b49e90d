// The prop catalogue: prices and button frames by type, the shop's order, and
// types outside the catalogue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/progress/GateMgr.h"
#include "game/progress/PropsMgr.h"

// The row order is the shop order and also fixes the ids: row i holds id i + 1 and the type with
// that bit set, so row 3 is id 4 and type 16.
TEST(PropsMgr, CatalogueInShopOrderWithPricesAndButtonFrames) {
  struct Row {
    int type;
    int cost;
    const char* image;
  } rows[] = {
      {2, 2800, "propbiggod.png"},    {4, 2800, "propmagnet.png"},    {8, 2500, "proptwojump.png"},
      {16, 2600, "propbigwheel.png"}, {32, 2500, "propspeed.png"},    {64, 3000, "propeatgold.png"},
      {128, 2200, "propicebound.png"}, {256, 2000, "propironskin.png"}, {512, 10000, "proprevive.png"},
  };
  PropsMgr* props = PropsMgr::getInstance();
  ASSERT_EQ(props->getPropsIndex().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(props->getPropsIndex()[i], row.type);
    EXPECT_EQ(GateMgr::getPropIdByEnum(row.type), static_cast<int>(i) + 1);
    EXPECT_EQ(props->getGoldCost(row.type), row.cost) << row.type;
    EXPECT_EQ(props->getPropName(row.type), row.image) << row.type;
    ASSERT_NE(props->getPropDef(row.type), nullptr);
    EXPECT_EQ(props->getPropDef(row.type)->propType, row.type);
  }
}

// Price and name have harmless defaults, 0 and an empty text, so the null definition is the clear
// sign that a type is unknown.
TEST(PropsMgr, TypesOutsideTheCatalogueHaveNoPriceNoFrameNoDef) {
  for (int type : {0, 1, 3, 1024, -2}) {
    EXPECT_EQ(PropsMgr::getInstance()->getPropDef(type), nullptr) << type;
    EXPECT_EQ(PropsMgr::getInstance()->getGoldCost(type), 0) << type;
    EXPECT_EQ(PropsMgr::getInstance()->getPropName(type), "") << type;
  }
}

// Comparing whole sets checks two things at once: nothing else is drawn, and all four types do
// turn up. The fixed seed makes the 400 draws repeatable.
TEST(PropsMgr, RandomSkillIsOnlyEverADashOrIceBound) {
  srand48(5);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(PropsMgr::getInstance()->getRandProp());
  EXPECT_EQ(seen, (std::set<int>{2, 16, 64, 128}));
}
