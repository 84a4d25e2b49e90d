// A run from launch, headless: --run 1 starts it as soon as the menu shows
// (its start page pressed at a needle the seed decides); scripted taps make the
// hero jump; the strip chains maps as the hero runs; Esc pauses and resumes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"
#include "tests/scenarios/TreeQuery.h"

namespace {

using treequery::findNode;
using treequery::Json;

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
  // Taps at the right, like a finger, once the opening dash has ended; the second
  // while the hero is still in the air.
  std::ofstream(script) << "1000 down 1000 400\n1001 up 1000 400\n1012 down 1000 400\n1013 up 1000 400\n";
  // Seed 1 opens with a dash that leaves the hero on plain ground at the taps.
  std::vector<std::string> args = {"--headless", "--data", dir.file("data"), "--window", "1280x720", "--run", "1",
                                   "--seed", "1", "--frames", "1700", "--script", script};
  for (int frame : {999, 1029, 1120, 1700}) {
    args.push_back("--dump-tree");
    args.push_back(std::to_string(frame) + ":" + dir.file("t" + std::to_string(frame) + ".json"));
  }
  RunResult run = runQuenz(args, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;

  RunView ground = viewOf(dir.file("t999.json"));
  RunView peak = viewOf(dir.file("t1029.json"));
  RunView landed = viewOf(dir.file("t1120.json"));
  RunView late = viewOf(dir.file("t1700.json"));
  ASSERT_GT(ground.heroX, 0) << "no hero in the run";
  // One jump of 800: it rises for 29 frames, about 208 points; the tap in the
  // air does nothing without the twojump prop.
  EXPECT_NEAR(peak.heroY - ground.heroY, 207.8f, 2.0f);
  EXPECT_FLOAT_EQ(landed.heroY, ground.heroY);
  // The camera follows the hero at its run speed of 400 points a second, and
  // slower only while a knocked-back hero finds its place again.
  float scrolled = landed.stripX - late.stripX;
  EXPECT_LE(scrolled, 400.0f * (1700 - 1120) / 60 + 1);
  EXPECT_GE(scrolled, 0.75f * 400.0f * (1700 - 1120) / 60);
  // Maps chained every 1920 points; the strip keeps the newest two.
  ASSERT_EQ(late.mapXs.size(), 2u);
  EXPECT_GE(late.mapXs[0], 5 * 1920.0f);
  EXPECT_FLOAT_EQ(late.mapXs[1] - late.mapXs[0], 1920.0f);
  EXPECT_GE(late.heroX, late.mapXs[0] + 960);
  // The run distance so far, in units of 40 points.
  EXPECT_GE(-late.stripX / 40, 400.0f);
}

TEST(RunScenario, EscPausesAndResumesTheQuitButtonLeadsToTheMenuWhoseStartButtonRunsAgain) {
  TempDir dir;
  std::string script = dir.file("script.txt");
  // Esc pauses, Esc resumes; the quit button sits at the top right (64 points, 20 from
  // each edge); the menu's start button at the right, 0.1 of the window height from the bottom;
  // the dial's start button near the middle of the window.
  std::ofstream(script) << "400 back\n430 back\n460 down 1228 52\n461 up 1228 52\n"
                           "480 down 1135 648\n481 up 1135 648\n560 down 625 354\n561 up 625 354\n";
  std::vector<std::string> args = {"--headless", "--data", dir.file("data"), "--window", "1280x720", "--run", "1",
                                   "--frames", "600", "--script", script};
  for (int frame : {399, 405, 429, 440, 470, 540, 600}) {
    args.push_back("--dump-tree");
    args.push_back(std::to_string(frame) + ":" + dir.file("t" + std::to_string(frame) + ".json"));
  }
  RunResult run = runQuenz(args, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto visibleOf = [&](int frame, const char* name) {
    return treequery::shown(Json::parse(readFile(dir.file("t" + std::to_string(frame) + ".json"))), name);
  };
  EXPECT_TRUE(visibleOf(399, "gameBoard"));
  EXPECT_FALSE(visibleOf(399, "resumeButton"));
  // Paused: the resume button shows in the pause button's place and the strip holds still.
  EXPECT_TRUE(visibleOf(405, "resumeButton"));
  EXPECT_FALSE(visibleOf(405, "pauseButton"));
  EXPECT_FALSE(visibleOf(405, "quitButton"));
  RunView paused = viewOf(dir.file("t405.json"));
  RunView stillPaused = viewOf(dir.file("t429.json"));
  EXPECT_FLOAT_EQ(paused.stripX, stillPaused.stripX);
  EXPECT_FLOAT_EQ(paused.heroX, stillPaused.heroX);
  EXPECT_TRUE(visibleOf(440, "pauseButton"));
  EXPECT_TRUE(visibleOf(440, "quitButton"));
  EXPECT_LT(viewOf(dir.file("t440.json")).stripX, paused.stripX);
  EXPECT_FALSE(visibleOf(470, "gameBoard"));
  EXPECT_TRUE(visibleOf(470, "menuRoot"));
  // The new run waits at its dial until its start is pressed.
  EXPECT_TRUE(visibleOf(540, "gameBoard"));
  EXPECT_TRUE(visibleOf(540, "startPage"));
  EXPECT_TRUE(visibleOf(540, "needle"));
  EXPECT_FLOAT_EQ(viewOf(dir.file("t540.json")).stripX, 0.0f);
  // Then it starts again at the strip's start, in its opening dash.
  RunView again = viewOf(dir.file("t600.json"));
  EXPECT_GT(again.stripX, -3 * 1920.0f);
  EXPECT_LT(again.stripX, 0.0f);
}

namespace {

// The counts of the headless summary's "autoplay:" line, by name.
std::map<std::string, int> autoplayCounts(const std::string& out) {
  std::map<std::string, int> counts;
  size_t line = out.find("autoplay:");
  if (line == std::string::npos) return counts;
  std::istringstream fields(out.substr(line + 9, out.find('\n', line) - line - 9));
  std::string field;
  while (fields >> field) {
    size_t eq = field.find('=');
    if (eq != std::string::npos) counts[field.substr(0, eq)] = std::stoi(field.substr(eq + 1));
  }
  return counts;
}

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

// A seeded soak run: the bot plays 20,000 frames (over five minutes of play) on its own.
TEST(RunScenario, TheBotPlaysASeededRunThroughScenesEnemiesDashesAndABoss) {
  TempDir dir;
  std::string audio = dir.file("audio.txt");
  RunResult run = runQuenz({"--headless", "--data", dir.file("data"), "--run", "1", "--autoplay", "--seed", "10",
                            "--frames", "20000", "--record-audio", audio},
                           dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;
  std::map<std::string, int> met = autoplayCounts(run.out);
  ASSERT_FALSE(met.empty()) << run.out;
  EXPECT_GE(met["gold"], 1000) << run.out;
  EXPECT_GE(met["stomps"], 10) << run.out;
  EXPECT_GE(met["pickups"], 1) << run.out;
  EXPECT_GT(met["dashes"], met["scenes"] + 1) << "no dash beyond each scene's opening one: " << run.out;
  EXPECT_GE(met["bosses"], 1) << run.out;
  EXPECT_GE(met["scenes"], 3) << run.out;
  // What the player hears: stomps (18), picked-up skills (22) and a boss's attacks (27).
  std::string heard = readFile(audio);
  EXPECT_GE(countOf(heard, "effect18.ogg"), met["stomps"]);
  EXPECT_GE(countOf(heard, "effect22.ogg"), 1);
  EXPECT_GE(countOf(heard, "effect27.ogg"), 1);
}
