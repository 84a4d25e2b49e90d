/*
 * Shares pictures into a temporary folder and checks the copies, the log lines and the error
 * count. Calls go either through HostBridge, by class name, method name and signature, or straight
 * to DesktopBridge::shareGame. The bridge route needs registerMethods first, which also passes the
 * folder the shares go under; the direct route takes that folder as an argument.
 */
#include "hosts/DesktopBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using quenz::DesktopBridge;

TEST(DesktopBridge, ShareCopiesThePictureUnderANewNameAndPrintsTheText) {
  TempDir dir;
  std::string picture = dir.file("ss.jpg");
  std::ofstream(picture) << "jpeg bytes";
  DesktopBridge::registerMethods(dir.path() + "/");
  LogCapture log;
  ASSERT_TRUE(stage::HostBridge::shared().callStaticMethod(
      DesktopBridge::kClassName, "shareGame", "(Ljava/lang/String;Ljava/lang/String;)V", {"I ran 1200 m", picture}));
  // The bridge signature ends in V and returns nothing, so the direct call is the one that yields
  // a path to look for in the log. Sharing the same picture twice in quick succession must still
  // leave two files.
  std::string second = DesktopBridge::shareGame(dir.path() + "/", "again", picture);

  std::vector<std::filesystem::path> shares;
  for (const auto& entry : std::filesystem::directory_iterator(dir.file("shares"))) shares.push_back(entry.path());
  ASSERT_EQ(shares.size(), 2u);
  for (const auto& share : shares) {
    EXPECT_EQ(share.extension(), ".jpg");
    EXPECT_TRUE(share.filename().string().starts_with("share-"));
    std::ifstream in(share);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "jpeg bytes");
  }
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("I ran 1200 m"), std::string::npos);
  EXPECT_NE(log.lines[1].find(second), std::string::npos);
}

TEST(DesktopBridge, MissingPictureLogsOneErrorAndSharesNothing) {
  TempDir dir;
  LogCapture log;
  // The count covers the whole process, so the test compares the difference and not the total.
  int errorsBefore = stage::Log::errorCount();
  EXPECT_EQ(DesktopBridge::shareGame(dir.path() + "/", "text", dir.file("none.jpg")), "");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(stage::Log::errorCount(), errorsBefore + 1);
  EXPECT_TRUE(!std::filesystem::exists(dir.file("shares")) || std::filesystem::is_empty(dir.file("shares")));
}

TEST(DesktopBridge, BannerIsOneLogLine) {
  TempDir dir;
  DesktopBridge::registerMethods(dir.path() + "/");
  LogCapture log;
  EXPECT_TRUE(stage::HostBridge::shared().callStaticMethod(DesktopBridge::kClassName, "showBanner", "()V"));
  EXPECT_EQ(log.lines.size(), 1u);
}
