// The whole game from launch, headless: the splash, the menu scene, the music,
// going to the background and back, progress saved earlier, and a damaged save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

using Json = nlohmann::json;

std::vector<std::string> headless(const TempDir& dir, std::vector<std::string> more) {
  std::vector<std::string> args = {"--headless", "--data", dir.file("data"), "--window", "1280x720"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Every node of the dumped tree for which keep() holds.
void collect(const Json& node, const std::function<bool(const Json&)>& keep, std::vector<Json>& out) {
  if (keep(node)) out.push_back(node);
  for (const Json& child : node["children"]) collect(child, keep, out);
}

std::vector<Json> nodesOfClass(const Json& tree, const std::string& name) {
  std::vector<Json> found;
  collect(tree, [&](const Json& node) { return node["class"] == name; }, found);
  return found;
}

}  // namespace

TEST(LaunchScenario, SplashThenMenuWithMusicThatPausesInTheBackground) {
  TempDir dir;
  std::string script = dir.file("script.txt");
  std::ofstream(script) << "220 background\n230 foreground\n";
  RunResult run = runQuenz(headless(dir, {"--frames", "240", "--script", script, "--dump-tree",
                                          "30:" + dir.file("t30.json"), "--dump-tree", "200:" + dir.file("t200.json"),
                                          "--record-audio", dir.file("audio.txt")}),
                           dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("scene=EntryScene board=none"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;

  Json splash = Json::parse(readFile(dir.file("t30.json")));
  EXPECT_EQ(splash["class"], "MainScene");
  std::vector<Json> bars = nodesOfClass(splash, "ProgressBar");
  std::vector<Json> heroes = nodesOfClass(splash, "BasAnimSprite");
  ASSERT_EQ(bars.size(), 1u);
  ASSERT_EQ(heroes.size(), 1u);
  // The hero runs along the bar, above it, from its left end towards its right end.
  const Json& bar = bars[0]["worldBox"];
  const Json& hero = heroes[0]["position"];
  EXPECT_GT(heroes[0]["worldBox"][1].get<float>(), bar[1].get<float>());
  EXPECT_GT(hero[0].get<float>(), 0.0f);

  Json menu = Json::parse(readFile(dir.file("t200.json")));
  EXPECT_EQ(menu["class"], "EntryScene");

  std::string audio = readFile(dir.file("audio.txt"));
  std::smatch music;
  ASSERT_TRUE(std::regex_search(audio, music, std::regex(R"(playBackgroundMusic \S*/sound/music([1-4])\.ogg loop=1)")))
      << audio;
  // The loop stands still in the background, so both calls carry the frame it stopped on.
  std::regex pauseThenResume(R"(pauseBackgroundMusic\n\d+ resumeBackgroundMusic)");
  EXPECT_TRUE(std::regex_search(audio, pauseThenResume)) << audio;
}

TEST(LaunchScenario, ADamagedSaveIsSetAsideAndTheGameStartsFresh) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("data"));
  std::ofstream(dir.file("data/store.sqlite")) << "this is not a database, just damage";
  RunResult run = runQuenz(headless(dir, {"--frames", "10"}), dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.file("data")))
    setAside |= entry.path().filename().string().rfind("store.sqlite.damaged", 0) == 0;
  EXPECT_TRUE(setAside);
  EXPECT_NE(run.out.find("damaged"), std::string::npos) << run.out;
}

TEST(LaunchScenario, ProgressSavedBeforeIsWhatTheNextLaunchShows) {
  TempDir dir;
  {
    // What an earlier run saved: role 3 has the highest score total.
    stage::KeyValueStore saved(dir.file("data/store.sqlite"));
    saved.setInteger("gold", 4321);
    saved.setInteger("role3", 2);
    saved.setInteger("save3", 9000);
    saved.setInteger("save1", 100);
    ASSERT_TRUE(saved.flush());
  }
  RunResult run = runQuenz(headless(dir, {"--frames", "40", "--dump-tree", "30:" + dir.file("t30.json")}), dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<Json> heroes = nodesOfClass(Json::parse(readFile(dir.file("t30.json"))), "BasAnimSprite");
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0]["image"].get<std::string>().rfind("role3_run", 0), 0u) << heroes[0]["image"];
  stage::KeyValueStore after(dir.file("data/store.sqlite"));
  EXPECT_EQ(after.getInteger("gold"), 4321);  // nothing the launch did lost it
}
