// A whole visit played with a controller only, headless, through SDL's virtual
// controller: the d-pad shows the focus on the menu's start button and A presses
// it, A presses the dial's button, B pauses and A resumes, A takes the revive
// offered when life runs out, and on the finish page A restarts: a new run's
// dial comes up.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

using Json = nlohmann::json;

struct Found {
  bool visible = false;
  std::vector<float> box;
};

// The first node matching, and whether it and every node above it are shown.
bool findShown(const Json& node, const std::function<bool(const Json&)>& match, Found& out, bool shown = true) {
  shown = shown && node.value("visible", true);
  if (match(node)) {
    out = {shown, node["worldBox"].get<std::vector<float>>()};
    return true;
  }
  for (const Json& child : node["children"])
    if (findShown(child, match, out, shown)) return true;
  return false;
}

Found named(const Json& tree, const std::string& name) {
  Found found;
  findShown(tree, [&](const Json& n) { return n["name"] == name; }, found);
  return found;
}

Found focusFrame(const Json& tree) {
  Found found;
  findShown(tree, [](const Json& n) { return n["class"] == "FocusFrame"; }, found);
  return found;
}

// The frame rings the box: its centre is the box's centre.
void expectRings(const Found& frame, const Found& box) {
  ASSERT_EQ(frame.box.size(), 4u);
  ASSERT_EQ(box.box.size(), 4u);
  EXPECT_TRUE(frame.visible);
  EXPECT_NEAR(frame.box[0] + frame.box[2] / 2, box.box[0] + box.box[2] / 2, 1);
  EXPECT_NEAR(frame.box[1] + frame.box[3] / 2, box.box[1] + box.box[3] / 2, 1);
}

std::string press(int frame, const char* button) {
  return std::to_string(frame) + " pad " + button + " down\n" + std::to_string(frame + 1) + " pad " + button + " up\n";
}

}  // namespace

TEST(ControllerScenario, AControllerPlaysFromTheMenuThroughARunToTheNextRun) {
  TempDir dir;
  {
    // A beginner's stock and stamina, with the daily reward switched off and the
    // big gift taken, so no page covers the menu nor comes before the run.
    stage::KeyValueStore saved(dir.file("data/store.sqlite"));
    saved.setBool("reward", false);
    saved.setBool("biggift", true);
    saved.setInteger("thew", 120);
    for (const char* item : {"item1", "item2", "item6"}) saved.setInteger(item, 1);
    ASSERT_TRUE(saved.flush());
  }
  std::string script = dir.file("pad.txt");
  std::ofstream(script) << press(200, "dpdown") << press(210, "a")  // focus on start, press it
                        << press(330, "a")                          // the dial's button
                        << press(600, "b") << press(650, "a")       // pause, resume
                        << press(2100, "a")                         // the revive offer's heart
                        << press(4000, "a");                        // the finish page's restart
  std::vector<std::string> args = {"--headless", "--window", "1280x720", "--data", dir.file("data"), "--seed", "11",
                                   "--frames", "4200", "--script", script};
  for (int frame : {205, 620, 3990, 4200}) {
    args.push_back("--dump-tree");
    args.push_back(std::to_string(frame) + ":" + dir.file(std::to_string(frame) + ".json"));
  }
  RunResult run = runQuenz(args, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("errors=0"), std::string::npos) << run.out;
  auto tree = [&](int frame) { return Json::parse(readFile(dir.file(std::to_string(frame) + ".json"))); };

  expectRings(focusFrame(tree(205)), named(tree(205), "startButton"));
  Json paused = tree(620);
  EXPECT_TRUE(named(paused, "resumeButton").visible);
  expectRings(focusFrame(paused), named(paused, "resumeButton"));
  // Lost without a revive the run ends after about 1950 frames; the revive carries it on.
  std::smatch frames;
  ASSERT_TRUE(std::regex_search(run.out, frames, std::regex(R"(run: role=1 seed=\d+ distance=\d+ gold=\d+ frames=(\d+))")))
      << run.out;
  EXPECT_GT(std::stoi(frames[1]), 2500) << "the revive was not taken";
  Json finish = tree(3990);
  EXPECT_TRUE(named(finish, "finishPage").visible);
  expectRings(focusFrame(finish), named(finish, "restart"));
  Json next = tree(4200);
  EXPECT_TRUE(named(next, "startPage").visible) << "restart did not bring a new run's dial";
  EXPECT_TRUE(focusFrame(next).visible);
}
