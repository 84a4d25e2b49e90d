/*
 * Exercises path resolution, reading, the writable folder and the content scale of Files against
 * real folders made by ScratchDir. Most tests use their own Files object, point it at a scratch
 * root and compare the paths or contents it returns with what was written there. LogCapture counts
 * the lines that refused or failed calls write. Two tests change state of the whole process, the
 * working folder and environment variables, around the calls they check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content/Files.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;
using contenttest::LogCapture;
using contenttest::ScratchDir;

TEST(Files, ReadsBelowTheAssetRootAndTakesAbsolutePathsAsTheyAre) {
  ScratchDir root;
  std::string absolute = root.write("quenz/map/a.txt", "hello");
  Files files;
  files.setAssetRoot(root.path());
  EXPECT_EQ(files.fullPath("quenz/map/a.txt"), absolute);
  EXPECT_EQ(files.fullPath(absolute), absolute);
  EXPECT_TRUE(files.exists("quenz/map/a.txt"));
  // Dots inside the path are resolved as long as the result stays below the root.
  EXPECT_TRUE(files.exists("quenz/./map/../map/a.txt"));
  // A folder does not count as an existing file.
  EXPECT_FALSE(files.exists("quenz/map"));
  EXPECT_EQ(files.readText("quenz/map/a.txt").value(), "hello");
  EXPECT_EQ(files.readBytes(absolute)->size(), 5u);
}

TEST(Files, ARelativeRootIsTakenFromTheWorkingFolder) {
  ScratchDir root;
  std::string file = root.write("assets/a.txt", "x");
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(root.path());
  Files files;
  files.setAssetRoot("assets");
  // The working folder is put back before any path is asked for, so the root must have been made
  // absolute when it was set.
  std::filesystem::current_path(previous);
  EXPECT_EQ(files.fullPath("a.txt"), file);
  EXPECT_EQ(files.fullPath(files.fullPath("a.txt")), file);
}

TEST(Files, MissingFileGivesNothingAndOneLogLine) {
  ScratchDir root;
  Files files;
  files.setAssetRoot(root.path());
  LogCapture log;
  EXPECT_FALSE(files.exists("nothing.png"));
  EXPECT_FALSE(files.readText("nothing.png"));
  // The one line comes from readText; asking whether a file exists is no error and logs nothing.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("nothing.png"), std::string::npos);
}

TEST(Files, PathsThatClimbOutOfTheRootAreRefused) {
  ScratchDir outer;
  outer.write("secret.txt", "x");
  outer.write("assets/inner.txt", "y");
  Files files;
  files.setAssetRoot(outer.path() + "assets");
  // In the second path the first ".." cancels "a" and the next one climbs above the root, so
  // looking at the start of the path alone would not catch it.
  for (const char* path : {"../secret.txt", "a/../../secret.txt", "./../secret.txt"}) {
    LogCapture log;
    EXPECT_EQ(files.fullPath(path), "") << path;
    EXPECT_FALSE(files.readText(path)) << path;
    EXPECT_EQ(log.lines.size(), 2u) << path;  // one for each refused call
    EXPECT_NE(log.lines[0].find("leaves the asset root"), std::string::npos);
  }
  // The folder "a" does not exist, so the path is resolved as text before the file is opened.
  EXPECT_TRUE(files.readText("a/../inner.txt"));
}

TEST(Files, WritablePathFollowsXdgAndIsCreatedOnFirstUse) {
  ScratchDir home;
  setenv("XDG_DATA_HOME", (home.path() + "xdg").c_str(), 1);
  Files files;
  // Making the object creates nothing; the folder appears with the first call of writablePath.
  EXPECT_FALSE(std::filesystem::exists(home.path() + "xdg/quenz"));
  EXPECT_EQ(files.writablePath(), home.path() + "xdg/quenz/");
  EXPECT_TRUE(std::filesystem::is_directory(home.path() + "xdg/quenz"));

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", home.path().c_str(), 1);
  // Without XDG_DATA_HOME the path is built from HOME.
  EXPECT_EQ(Files().writablePath(), home.path() + ".local/share/quenz/");

  files.setWritablePath(home.path() + "data");
  // A path set by hand replaces the one from the environment and gains the closing slash.
  EXPECT_EQ(files.writablePath(), home.path() + "data/");
  EXPECT_TRUE(std::filesystem::is_directory(home.path() + "data"));
}

TEST(Files, ContentScaleComesFromTheRootFile) {
  ScratchDir plain, doubled, broken;
  doubled.write("content-scale", "2\n");
  broken.write("content-scale", "two");
  Files files;
  files.setAssetRoot(plain.path());
  // A root without a content-scale file counts as scale 1.
  EXPECT_EQ(files.contentScale(), 1.0f);
  files.setAssetRoot(doubled.path());
  EXPECT_EQ(files.contentScale(), 2.0f);
  LogCapture log;
  files.setAssetRoot(broken.path());
  // Text that is no number falls back to 1 with one log line, and does not keep the 2 of the
  // previous root.
  EXPECT_EQ(files.contentScale(), 1.0f);
  EXPECT_EQ(log.lines.size(), 1u);
  files.setContentScale(3);
  EXPECT_EQ(files.contentScale(), 3.0f);
}
