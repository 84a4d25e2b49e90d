#include "hosts/InstallLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/platform/TempDir.h"

using quenz::InstallLayout;

// An installed program reads PREFIX/share/quenz only when that tree holds the
// game; anywhere else (the build tree, a prefix without assets) it reads the build's.
TEST(InstallLayout, PicksTheInstalledTreeOnlyWhenItHoldsTheGame) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("usr/bin"));
  std::filesystem::create_directories(dir.file("usr/share/quenz"));
  std::string exe = dir.file("usr/bin/quenz");
  EXPECT_EQ(InstallLayout::assetRootFor(exe), QUENZ_ASSET_ROOT);
  std::ofstream(dir.file("usr/share/quenz/Setting.xml")) << "<Setting/>";
  EXPECT_EQ(InstallLayout::assetRootFor(exe), dir.file("usr/share/quenz"));
  EXPECT_EQ(InstallLayout::assetRootFor(dir.file("elsewhere/quenz")), QUENZ_ASSET_ROOT);
}
