// Runs from the menu, headless, as a player plays them on one writable
// directory: three launches that each start a run from the menu and lose it
// (the hero never jumps), each booked by its finish page into the store; then a
// fourth launch whose menu shows the same gold and keeps the same records.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"
#include "tests/scenarios/TreeQuery.h"

namespace {

using Json = nlohmann::json;
using treequery::labelUnder;
using treequery::named;

// Window points of the buttons pressed, y downwards (1280 x 720).
const char* const kMenuStart = "1135 648";
const char* const kGiftClose = "1230 194";
const char* const kDialStart = "625 354";
// The hero is lost in about a minute; the finish page shows before the end.
constexpr int kFrames = 4200;

struct Store {
  int64_t gold, thew, save1, itemBigGod;
  std::string end1, end2, end3;
};

Store readStore(const TempDir& dir) {
  stage::KeyValueStore store(dir.file("data") + "/store.sqlite");
  return {store.getInteger("gold", -1), store.getInteger("thew", -1), store.getInteger("save1", -1),
          store.getInteger("item1", -1), store.getString("end1"), store.getString("end2"), store.getString("end3")};
}

// Taps at "X Y" on frame.
std::string tapAt(int frame, const char* at) {
  return std::to_string(frame) + " down " + at + "\n" + std::to_string(frame + 1) + " up " + at + "\n";
}

// One launch; the tree at its last frame.
Json launch(const TempDir& dir, const std::string& script, int frames) {
  std::string path = dir.file("script.txt");
  std::ofstream(path) << script;
  std::string tree = dir.file("tree.json");
  RunResult run = runQuenz({"--headless", "--data", dir.file("data"), "--window", "1280x720", "--seed", "11",
                            "--frames", std::to_string(frames), "--script", path, "--dump-tree",
                            std::to_string(frames) + ":" + tree},
                           dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;
  return Json::parse(readFile(tree));
}

}  // namespace

TEST(MenuScenario, ThreeRunsFromTheMenuAreBookedAndANewLaunchShowsTheSameProgress) {
  TempDir dir;
  int gold = 0, total = 0;
  int64_t thew = 120;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // The first launch offers the daily reward (day 1: 1500 gold), drawn here by Esc;
    // from the second launch on, the start button first offers the big gift, declined here.
    const int start = run == 1 ? 330 : 200;
    std::string script = (run == 1 ? "300 back\n" : "") + tapAt(start, kMenuStart) +
                         (run > 1 ? tapAt(start + 60, kGiftClose) : "") + tapAt(start + 120, kDialStart);
    if (run == 1) gold += 1500;
    Json tree = launch(dir, script, kFrames);
    ASSERT_NE(named(tree, "finishPage"), nullptr) << "the run was not lost";
    int score = std::stoi(labelUnder(tree, "scoreLabel"));
    int runGold = std::stoi(labelUnder(tree, "goldLabel"));
    EXPECT_GT(score, 0);
    gold += runGold;
    total += score;
    // One stamina tick in a launch, with the board shown: 5 taken.
    thew -= 5;
    Store saved = readStore(dir);
    EXPECT_EQ(saved.gold, gold);
    EXPECT_EQ(saved.save1, total);
    EXPECT_EQ(saved.thew, thew);
    EXPECT_EQ(saved.itemBigGod, 1) << "the beginner's gift, once";
    EXPECT_FALSE(saved.end1.empty());
    EXPECT_EQ(saved.end2.empty(), run < 2);
    EXPECT_EQ(saved.end3.empty(), run < 3);
    EXPECT_NE((saved.end1 + saved.end2 + saved.end3).find("," + std::to_string(score) + ","), std::string::npos);
  }

  // The fourth launch stays in the menu past a stamina tick, which saves again.
  Store before = readStore(dir);
  Json menu = launch(dir, "", 3900);
  EXPECT_EQ(labelUnder(menu, "goldItem"), "x" + std::to_string(gold));
  Store after = readStore(dir);
  EXPECT_EQ(after.thew, before.thew + 1);
  EXPECT_EQ(after.gold, before.gold);
  EXPECT_EQ(after.save1, before.save1);
  EXPECT_EQ(after.end1 + after.end2 + after.end3, before.end1 + before.end2 + before.end3);
  EXPECT_EQ(after.itemBigGod, 1);
}
