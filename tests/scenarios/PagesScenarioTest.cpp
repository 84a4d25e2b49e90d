// The menu's pages from launch, headless, as a player meets them: a script opens
// every page from its menu button and closes it (close button or Esc), uses the
// settings and the shop, and each later launch on the same writable directory
// shows what was saved. Positions come from tree dumps of earlier launches: the
// layout is the same from launch to launch, so their taps land where a player's would.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

using Json = nlohmann::json;

constexpr float kWindowHeight = 720;

// One launch: its output, the trees dumped at the frames asked for, and the audio calls.
struct Launch {
  RunResult run;
  std::map<int, Json> trees;
  std::string audio;
};

class PagesScenario : public ::testing::Test {
 protected:
  // Runs frames logic frames on the writable directory data with the script and
  // a tree dump after each frame of dumps.
  Launch launch(const std::string& data, int frames, const std::string& script, std::vector<int> dumps = {}) {
    std::string scriptFile = dir.file("script" + std::to_string(++launches) + ".txt");
    std::ofstream(scriptFile) << script;
    std::string audioFile = dir.file("audio" + std::to_string(launches) + ".txt");
    std::vector<std::string> args = {"--headless", "--data", dir.file(data), "--window", "1280x720",
                                     "--now", "2027-05-12 10:00:00", "--frames", std::to_string(frames),
                                     "--script", scriptFile, "--record-audio", audioFile};
    for (int frame : dumps) {
      args.push_back("--dump-tree");
      args.push_back(std::to_string(frame) + ":" + treeFile(frame));
    }
    Launch result;
    result.run = runQuenz(args, dir);
    EXPECT_EQ(result.run.exitCode, 0) << result.run.err;
    EXPECT_NE(result.run.out.find("errors=0"), std::string::npos) << result.run.out;
    for (int frame : dumps) result.trees[frame] = Json::parse(readFile(treeFile(frame)));
    result.audio = readFile(audioFile);
    return result;
  }
  std::string treeFile(int frame) const { return dir.file("tree" + std::to_string(launches) + "-" + std::to_string(frame) + ".json"); }
  stage::KeyValueStore store(const std::string& data) const { return stage::KeyValueStore(dir.file(data + "/store.sqlite")); }

  TempDir dir;
  int launches = 0;
};

const Json* findNode(const Json& node, const std::function<bool(const Json&)>& match) {
  if (match(node)) return &node;
  for (const Json& child : node["children"])
    if (const Json* found = findNode(child, match)) return found;
  return nullptr;
}

const Json* named(const Json& tree, const std::string& name) {
  return findNode(tree, [&](const Json& n) { return n["name"] == name; });
}

const Json* ofClass(const Json& tree, const std::string& cls) {
  return findNode(tree, [&](const Json& n) { return n["class"] == cls; });
}

// The node called name inside the first node of class page (which must be there).
const Json& inPage(const Json& tree, const std::string& page, const std::string& name) {
  static const Json none = Json::object({{"worldBox", {-100, -100, 0, 0}}, {"visible", false}, {"children", Json::array()}});
  const Json* holder = ofClass(tree, page);
  EXPECT_NE(holder, nullptr) << page;
  const Json* found = holder ? named(*holder, name) : nullptr;
  EXPECT_NE(found, nullptr) << page << " " << name;
  return found ? *found : none;
}

// The node at the end of a path of names, each found inside the one before.
const Json& at(const Json& tree, std::initializer_list<const char*> names) {
  static const Json none = Json::object({{"worldBox", {-100, -100, 0, 0}}, {"visible", false}, {"children", Json::array()}});
  const Json* node = &tree;
  for (const char* name : names) {
    node = named(*node, name);
    EXPECT_NE(node, nullptr) << name;
    if (!node) return none;
  }
  return *node;
}

// "F down x y" and "F+1 up x y" at the centre of a dumped node, in window pixels (y downwards).
std::string tapAt(int frame, const Json& node) {
  const Json& box = node["worldBox"];
  float x = box[0].get<float>() + box[2].get<float>() / 2;
  float y = kWindowHeight - (box[1].get<float>() + box[3].get<float>() / 2);
  std::ostringstream line;
  line << frame << " down " << x << " " << y << "\n" << frame + 1 << " up " << x << " " << y << "\n";
  return line.str();
}

std::string back(int frame) { return std::to_string(frame) + " back\n"; }

// The first label text under the node called holder that is not empty.
std::string labelUnder(const Json& tree, const std::string& holder) {
  const Json* node = named(tree, holder);
  const Json* label = node ? findNode(*node, [](const Json& n) {
    return n["class"] == "BitmapLabel" && n["label"].is_string() && !n["label"].get<std::string>().empty();
  }) : nullptr;
  return label ? (*label)["label"].get<std::string>() : "";
}

}  // namespace

TEST_F(PagesScenario, EveryPageOpensFromItsButtonClosesAndTheSettingsStickAcrossLaunches) {
  // The menu as it first shows, with the daily reward on top (a first launch).
  Launch first = launch("probe", 300, "", {290});
  const Json& menu = first.trees[290];
  ASSERT_NE(ofClass(menu, "DailyWidget"), nullptr);

  // Every page, opened from its button and closed by Esc; the daily reward is
  // drawn by Esc as by its button.
  struct Page {
    const char* button;
    const char* page;
  } pages[] = {{"settingButton", "SettingWidget"}, {"historyButton", "HistoryRecordWidget"},
               {"roleRankButton", "ScoreRecordWidget"}, {"goalButton", "GoalRecordWidget"},
               {"goldButton", "ShopPage"}};
  std::string script = back(300);
  std::vector<int> dumps;
  int frame = 330;
  for (const Page& page : pages) {
    script += tapAt(frame, *named(menu, page.button));
    dumps.push_back(frame + 90);
    script += back(frame + 100);
    frame += 130;
  }
  dumps.push_back(frame);
  Launch tour = launch("player", frame + 10, script, dumps);
  for (size_t i = 0; i < std::size(pages); ++i) {
    EXPECT_NE(ofClass(tour.trees[dumps[i]], pages[i].page), nullptr) << pages[i].page;
    EXPECT_EQ(ofClass(tour.trees[dumps[i]], "DailyWidget"), nullptr);
  }
  for (const Page& page : pages) EXPECT_EQ(ofClass(tour.trees[frame], page.page), nullptr) << page.page;
  EXPECT_EQ(store("player").getInteger("gold"), 1500);  // day 1 of the streak
  EXPECT_EQ(store("player").getInteger("day"), 12);

  // The next launch: no daily reward; the settings switch sound and the reward
  // off and close by their close button.
  const Json& settings = tour.trees[dumps[0]];
  std::string toggles = tapAt(200, *named(menu, "settingButton")) +
                        tapAt(290, *named(inPage(settings, "SettingWidget", "soundRow"), "on")) +
                        tapAt(300, *named(inPage(settings, "SettingWidget", "loginRow"), "on")) +
                        tapAt(310, inPage(settings, "SettingWidget", "close"));
  Launch second = launch("player", 360, toggles, {180, 305});
  EXPECT_EQ(ofClass(second.trees[180], "DailyWidget"), nullptr);  // drawn today already
  EXPECT_FALSE((*named(inPage(second.trees[305], "SettingWidget", "soundRow"), "on"))["visible"].get<bool>());
  stage::KeyValueStore saved = store("player");
  EXPECT_EQ(saved.getInteger("sound", 1), 0);
  EXPECT_EQ(saved.getInteger("reward", 1), 0);
  EXPECT_EQ(saved.getInteger("gold"), 1500);

  // A third launch: the switches show as saved, and nothing plays, in the menu
  // and after the program has been in the background.
  std::string later = "150 background\n160 foreground\n" + tapAt(200, *named(menu, "settingButton"));
  Launch third = launch("player", 300, later, {290});
  const Json& reopened = third.trees[290];
  ASSERT_NE(ofClass(reopened, "SettingWidget"), nullptr);
  const Json* soundRow = named(*ofClass(reopened, "SettingWidget"), "soundRow");
  ASSERT_NE(soundRow, nullptr);
  EXPECT_FALSE((*named(*soundRow, "on"))["visible"].get<bool>());
  EXPECT_TRUE((*named(*soundRow, "off"))["visible"].get<bool>());
  EXPECT_EQ(third.audio.find("playBackgroundMusic"), std::string::npos) << third.audio;
  EXPECT_EQ(third.audio.find("resumeBackgroundMusic"), std::string::npos) << third.audio;
  EXPECT_EQ(third.audio.find("playEffect"), std::string::npos) << third.audio;
}

TEST_F(PagesScenario, TheShopGrantsPacksSellsAPropAndSavesOnClose) {
  Launch first = launch("probe", 300, "", {290});
  const Json& menu = first.trees[290];
  // The buy page, then the item page, as the player would see them.
  std::string toShop = back(300) + tapAt(330, *named(menu, "goldButton"));
  Launch buyProbe = launch("probe2", 430, toShop, {420});
  const Json& buyPage = buyProbe.trees[420];
  std::string toItems = toShop + tapAt(430, inPage(buyPage, "ShopPage", "face"));
  Launch itemProbe = launch("probe3", 520, toItems, {510});
  const Json& itemPage = itemProbe.trees[510];

  // Gold pack 4 (saved on close), prop pack 5 (saved at once), then one ironskin
  // (2000) from its card's detail panel, and the close button.
  const Json& detail = inPage(itemPage, "ShopPage", "detail");
  Json buyCorner = detail;  // the buy button sits 20 in from the panel's lower left corner
  buyCorner["worldBox"] = {detail["worldBox"][0].get<float>() + 20, detail["worldBox"][1].get<float>() + 20, 40, 30};
  std::string shopping = toShop + tapAt(430, at(buyPage, {"pack4", "take"})) +
                         tapAt(440, at(buyPage, {"pack5", "take"})) + tapAt(450, inPage(buyPage, "ShopPage", "face")) +
                         tapAt(520, at(itemPage, {"card8", "prop"})) + tapAt(560, buyCorner) +
                         tapAt(600, inPage(itemPage, "ShopPage", "close"));
  Launch shop = launch("player", 640, shopping, {445, 590});
  EXPECT_EQ(labelUnder(shop.trees[445], "goldIcon"), "x101500");
  EXPECT_EQ(labelUnder(shop.trees[590], "goldIcon"), "x99500");
  stage::KeyValueStore saved = store("player");
  EXPECT_EQ(saved.getInteger("gold"), 99500);
  EXPECT_EQ(saved.getInteger("item8"), 4);  // pack 5 and the one bought
  EXPECT_EQ(saved.getInteger("item6"), 4);  // the beginner's one and pack 5
  EXPECT_EQ(saved.getInteger("item3"), 3);

  Launch next = launch("player", 200, "", {190});
  EXPECT_EQ(labelUnder(next.trees[190], "goldItem"), "x99500");
}
