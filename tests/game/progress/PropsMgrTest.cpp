// The prop catalogue: prices, button images, the bar order and the random skill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/progress/PropsMgr.h"

TEST(PropsMgrTest, CatalogueAnswersEachPropAndRefusesOthers) {
  struct Case {
    int type, cost;
    const char* image;
  } cases[] = {{2, 2800, "propbiggod.png"},    {4, 2800, "propmagnet.png"},   {8, 2500, "proptwojump.png"},
               {16, 2600, "propbigwheel.png"}, {32, 2500, "propspeed.png"},   {64, 3000, "propeatgold.png"},
               {128, 2200, "propicebound.png"}, {256, 2000, "propironskin.png"}, {512, 10000, "proprevive.png"},
               {0, 0, ""},                      {3, 0, ""},                      {1024, 0, ""}};
  PropsMgr* props = PropsMgr::getInstance();
  for (const Case& c : cases) {
    EXPECT_EQ(props->getGoldCost(c.type), c.cost) << c.type;
    EXPECT_EQ(props->getPropName(c.type), c.image) << c.type;
    EXPECT_EQ(props->getPropDef(c.type) != nullptr, c.cost > 0) << c.type;
  }
  EXPECT_EQ(props->getPropDef(8)->propName, "proptwojump");
  EXPECT_EQ(props->getPropsIndex(), (std::vector<int>{2, 4, 8, 16, 32, 64, 128, 256, 512}));
}

TEST(PropsMgrTest, RandomSkillIsOnlyEverADashOrIceBound) {
  srand48(5);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(PropsMgr::getInstance()->getRandProp());
  EXPECT_EQ(seen, (std::set<int>{2, 16, 64, 128}));
}
