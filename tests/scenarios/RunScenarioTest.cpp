// A run from launch, headless: --run 1 starts it as soon as the menu shows;
// scripted taps make the hero jump; the strip chains maps as the hero runs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

using Json = nlohmann::json;

const Json* findNode(const Json& node, const std::function<bool(const Json&)>& match) {
  if (match(node)) return &node;
  for (const Json& child : node["children"])
    if (const Json* found = findNode(child, match)) return found;
  return nullptr;
}

// What a tree dump tells of the run: the hero's centre, the strip's scroll and its maps' x.
struct RunView {
  float heroX = 0, heroY = 0;
  float stripX = 0;
  std::vector<float> mapXs;
};

RunView viewOf(const std::string& path) {
  Json tree = Json::parse(readFile(path));
  RunView view;
  const Json* mapNode = findNode(tree, [](const Json& n) { return n["name"] == "mapNode"; });
  if (!mapNode) return view;
  view.stripX = (*mapNode)["position"][0];
  for (const Json& child : (*mapNode)["children"])
    if (child["class"] == "TileMap") view.mapXs.push_back(child["position"][0]);
  const Json* proxy = findNode(*mapNode, [](const Json& n) { return n.value("image", "") == "roleproxy.png"; });
  if (proxy) {
    view.heroX = (*proxy)["position"][0];
    view.heroY = (*proxy)["position"][1];
  }
  return view;
}

}  // namespace

TEST(RunScenario, ARunOfRoleOneJumpsOnTapsAndChainsMaps) {
  TempDir dir;
  std::string script = dir.file("script.txt");
  // Taps at the right, like a finger; the second while the hero is still in the air.
  std::ofstream(script) << "300 down 1000 400\n301 up 1000 400\n312 down 1000 400\n313 up 1000 400\n";
  std::vector<std::string> args = {"--headless", "--data", dir.file("data"), "--window", "1280x720", "--run", "1",
                                   "--frames", "3000", "--script", script};
  for (int frame : {299, 329, 420, 3000}) {
    args.push_back("--dump-tree");
    args.push_back(std::to_string(frame) + ":" + dir.file("t" + std::to_string(frame) + ".json"));
  }
  RunResult run = runQuenz(args, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;

  RunView ground = viewOf(dir.file("t299.json"));
  RunView peak = viewOf(dir.file("t329.json"));
  RunView landed = viewOf(dir.file("t420.json"));
  RunView late = viewOf(dir.file("t3000.json"));
  ASSERT_GT(ground.heroX, 0) << "no hero in the run";
  // One jump of 800: it rises for 29 frames, about 208 points; the tap in the
  // air does nothing without the twojump prop.
  EXPECT_NEAR(peak.heroY - ground.heroY, 207.8f, 2.0f);
  EXPECT_FLOAT_EQ(landed.heroY, ground.heroY);
  // The camera follows the hero at its run speed of 400 points a second, and
  // slower only while a knocked-back hero finds its place again.
  float scrolled = landed.stripX - late.stripX;
  EXPECT_LE(scrolled, 400.0f * (3000 - 420) / 60 + 1);
  EXPECT_GE(scrolled, 0.75f * 400.0f * (3000 - 420) / 60);
  // Maps chained every 1920 points; the strip keeps the newest two.
  ASSERT_EQ(late.mapXs.size(), 2u);
  EXPECT_GE(late.mapXs[0], 5 * 1920.0f);
  EXPECT_FLOAT_EQ(late.mapXs[1] - late.mapXs[0], 1920.0f);
  EXPECT_GE(late.heroX, late.mapXs[0] + 960);
  // The run distance so far, in units of 40 points.
  EXPECT_GE(-late.stripX / 40, 400.0f);
}

TEST(RunScenario, EscQuitsToTheMenuWhoseStartButtonRunsAgain) {
  TempDir dir;
  std::string script = dir.file("script.txt");
  // The start button sits at 0.12 of the window height from the bottom.
  std::ofstream(script) << "400 back\n420 down 640 634\n421 up 640 634\n";
  std::vector<std::string> args = {"--headless", "--data", dir.file("data"), "--window", "1280x720", "--run", "1",
                                   "--frames", "480", "--script", script};
  for (int frame : {399, 410, 480}) {
    args.push_back("--dump-tree");
    args.push_back(std::to_string(frame) + ":" + dir.file("t" + std::to_string(frame) + ".json"));
  }
  RunResult run = runQuenz(args, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto visibleOf = [&](int frame, const char* name) {
    Json tree = Json::parse(readFile(dir.file("t" + std::to_string(frame) + ".json")));
    const Json* node = findNode(tree, [&](const Json& n) { return n["name"] == name; });
    return node && (*node)["visible"].get<bool>();
  };
  EXPECT_TRUE(visibleOf(399, "gameBoard"));
  EXPECT_FALSE(visibleOf(399, "startButton"));
  EXPECT_FALSE(visibleOf(410, "gameBoard"));
  EXPECT_TRUE(visibleOf(410, "startButton"));
  EXPECT_TRUE(visibleOf(480, "gameBoard"));
  // The new run starts again at the strip's start.
  RunView again = viewOf(dir.file("t480.json"));
  EXPECT_GT(again.stripX, -500.0f);
  EXPECT_LT(again.stripX, 0.0f);
}
