/*
 * Checks that the shared generator counts from n1, so nothing may draw a name earlier.
 */
#include <gtest/gtest.h>

#include "game/ui/NameGenerator.h"

TEST(NameGenerator, NamesCountUpFromOne) {
  uilib::NameGenerator* names = uilib::NameGenerator::getInstance();
  EXPECT_EQ(names->getUnusedName(), "n1");
  EXPECT_EQ(names->getUnusedName(), "n2");
  EXPECT_EQ(names->getUnusedName(), "n3");
}
