// A run of role 2 played with no input from its start page on, as a player who
// lets go would meet it: the head-up panel's bars, the first hit that takes the
// role's 10 hp, the free revive offered and let run out, the failed run's
// finish page, and what the store keeps of it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"
#include "tests/scenarios/TreeQuery.h"

namespace {

using treequery::findNode;
using treequery::Json;
using treequery::named;
using treequery::shown;

// The percentage of the bar drawn from image under the node named parent.
float percentOf(const Json& tree, const std::string& parent, const std::string& image) {
  const Json* node = named(tree, parent);
  const Json* bar = node ? findNode(*node, [&](const Json& n) { return n.value("label", "") == image; }) : nullptr;
  return bar && bar->contains("percentage") ? (*bar)["percentage"].get<float>() : -1;
}

// The frame of the first play of sound effect id in an audio recording, or -1.
int firstEffectFrame(const std::string& recording, int id) {
  std::istringstream lines(recording);
  std::string line;
  std::string effect = "effect" + std::to_string(id) + ".ogg";
  while (std::getline(lines, line))
    if (line.find("playEffect") != std::string::npos && line.find(effect) != std::string::npos) return std::stoi(line);
  return -1;
}

}  // namespace

TEST(RunScreensScenario, ARoleTwoRunLeftAloneLosesItsLifeLetsTheReviveRunOutAndIsBooked) {
  TempDir dir;
  std::vector<std::string> args = {"--headless", "--window", "1280x720", "--run", "2", "--seed", "3"};
  // A first pass finds when the run is lost (sound 15); the second looks at it.
  std::vector<std::string> first = args;
  for (const char* extra : {"--data", "", "--frames", "4000", "--record-audio", ""}) first.push_back(extra);
  first[first.size() - 5] = dir.file("probe");
  first.back() = dir.file("probe-audio.txt");
  ASSERT_EQ(runQuenz(first, dir).exitCode, 0);
  int lost = firstEffectFrame(readFile(dir.file("probe-audio.txt")), 15);
  ASSERT_GT(lost, 600) << "the run was not lost within 4000 frames";

  // The offer leaves 4.1 s after its heart lands, which lands 0.6 s after the hit.
  int hit = lost - 282;
  std::vector<std::string> second = args;
  for (const std::string& extra : std::vector<std::string>{"--data", dir.file("data"), "--frames", std::to_string(lost + 90)})
    second.push_back(extra);
  for (int frame : {300, 440, hit - 5, hit + 60, lost - 40, lost + 80}) {
    second.push_back("--dump-tree");
    second.push_back(std::to_string(frame) + ":" + dir.file("t" + std::to_string(frame) + ".json"));
  }
  RunResult run = runQuenz(second, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;
  auto tree = [&](int frame) { return Json::parse(readFile(dir.file("t" + std::to_string(frame) + ".json"))); };

  // Running: full life, the mp bar of roles 2 to 4 filling 5 every 2 s, the run's buttons.
  Json running = tree(300), later = tree(440);
  EXPECT_FLOAT_EQ(percentOf(running, "hpBar", "quenz/hp/hpbar.png"), 100);
  float mp = percentOf(running, "mpBar", "quenz/hp/mpbar.png");
  EXPECT_GE(mp, 0);
  EXPECT_NEAR(percentOf(later, "mpBar", "quenz/hp/mpbar.png") - mp, 5 * (440 - 300) / 120, 5.01f);
  EXPECT_FALSE(shown(running, "startPage"));
  EXPECT_TRUE(shown(running, "pauseButton"));
  EXPECT_TRUE(shown(running, "quitButton"));
  EXPECT_EQ(named(running, "reviveWidget"), nullptr);

  // Just before the hit the life is whole; after it the offer counts down its
  // free revive (role 2 has two), the run held under it.
  EXPECT_FLOAT_EQ(percentOf(tree(hit - 5), "hpBar", "quenz/hp/hpbar.png"), 100);
  Json offered = tree(hit + 60);
  EXPECT_TRUE(shown(offered, "reviveWidget"));
  EXPECT_EQ(treequery::labelUnder(offered, "countLabel"), "4");
  EXPECT_EQ(treequery::labelUnder(offered, "reviveLeft"), "(x2)");
  EXPECT_NE(findNode(offered, [](const Json& n) { return n.value("image", "") == "quenz/revive/freerevive.png"; }),
            nullptr);
  EXPECT_LE(percentOf(offered, "hpBar", "quenz/hp/hpbar.png"), 1);
  EXPECT_FALSE(shown(offered, "pauseButton"));
  Json lastSecond = tree(lost - 40);
  EXPECT_EQ(treequery::labelUnder(lastSecond, "countLabel"), "1");

  // Failed: the finish page over the board books the run.
  Json finished = tree(lost + 80);
  EXPECT_EQ(named(finished, "reviveWidget"), nullptr);
  ASSERT_TRUE(shown(finished, "finishPage"));
  int score = std::stoi(treequery::labelUnder(finished, "scoreLabel"));
  int gold = std::stoi(treequery::labelUnder(finished, "goldLabel"));
  EXPECT_GT(score, 0);
  stage::KeyValueStore store(dir.file("data") + "/store.sqlite");
  EXPECT_EQ(store.getInteger("save2", -1), score);
  EXPECT_EQ(store.getInteger("gold", -1), gold);
}
