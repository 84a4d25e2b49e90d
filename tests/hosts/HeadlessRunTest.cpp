// Runs the built quenz program as a child process, as a user or CI would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/content/ImageDecoder.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

// Puts the options common to the headless runs before those of the test. The data folder lies
// inside dir, so a second run with the same dir starts from what the first one saved.
std::vector<std::string> headless(const TempDir& dir, std::vector<std::string> more) {
  std::vector<std::string> args = {"--headless", "--data", dir.file("data"), "--window", "320x180"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Tests read the groups by number: 1 frames, 2 simulated seconds, 3 scene, 4 board, 5 nodes, 6
// errors. The closing newline and $ demand that the summary be the last thing printed, while log
// lines may come before it.
const std::regex kSummary(
    R"(headless: frames=(\d+) sim_seconds=([0-9.]+) scene=(\w+) board=(running|paused|none) nodes=(\d+) errors=(\d+)\n$)");

}  // namespace

TEST(HeadlessRun, SavesScreenshotsPrintsTheSummaryAndRepeatsItsPixels) {
  TempDir dir;
  // One list per run, each holding frame 60 and then frame 120.
  std::vector<std::string> pngs[2];
  for (int run = 0; run < 2; ++run) {
    std::string out = dir.file("shots" + std::to_string(run));
    RunResult result = runQuenz(headless(dir, {"--frames", "120", "--screenshot-every", "60", "--out", out}), dir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(result.out, summary, kSummary)) << result.out;
    EXPECT_EQ(summary[1], "120");
    // Simulated time follows the frame count and not the wall clock: 120 frames at 60 a second
    // make exactly 2.000.
    EXPECT_EQ(summary[2], "2.000");
    EXPECT_EQ(summary[3], "MainScene");
    EXPECT_EQ(summary[4], "none");
    EXPECT_GT(std::stoi(summary[5]), 1);
    EXPECT_EQ(summary[6], "0") << result.out;
    for (const char* name : {"/frame-000060.png", "/frame-000120.png"}) {
      std::string png = readFile(out + name);
      // A PNG signature is eight bytes, with the letters PNG from the second on. Stopping here
      // also keeps substr from throwing on an empty file.
      ASSERT_GT(png.size(), 8u) << name;
      EXPECT_EQ(png.substr(1, 3), "PNG");
      pngs[run].push_back(png);
    }
    // Nothing but the two screenshots may be in the folder, so a stray extra frame fails too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
  }
  EXPECT_EQ(pngs[0], pngs[1]);
  EXPECT_TRUE(pngs[0][0] != pngs[0][1]) << "the splash should move between frame 60 and 120";
}

// Both renderers draw a run's frame, alike within the rounding of their filters.
TEST(HeadlessRun, TheSdlSoftwareRendererDrawsTheSameFrame) {
  TempDir dir;
  std::optional<stage::DecodedImage> shots[2];
  const char* renderers[2] = {"soft", "sdl-software"};
  for (int i = 0; i < 2; ++i) {
    std::string out = dir.file(renderers[i]);
    RunResult result = runQuenz(
        headless(dir, {"--run", "1", "--frames", "240", "--screenshot-at", "240", "--out", out, "--renderer", renderers[i]}),
        dir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(std::regex_search(result.out, kSummary)) << result.out;
    shots[i] = stage::ImageDecoder::decode(readFile(out + "/frame-000240.png"), renderers[i]);
    ASSERT_TRUE(shots[i]) << renderers[i];
  }
  // The loop below takes its bounds from the first picture and indexes both, so unequal sizes must
  // stop the test here.
  ASSERT_EQ(shots[0]->width, shots[1]->width);
  ASSERT_EQ(shots[0]->height, shots[1]->height);
  // differ counts channels with any gap at all, far only those with a gap above 24. The loop
  // compares the first three channels of each pixel.
  int far = 0, differ = 0;
  for (int y = 0; y < shots[0]->height; ++y)
    for (int x = 0; x < shots[0]->width; ++x)
      for (int c = 0; c < 3; ++c) {
        int gap = std::abs(shots[0]->at(x, y)[c] - shots[1]->at(x, y)[c]);
        differ += gap != 0;
        far += gap > 24;
      }
  // Two identical pictures would suggest that the --renderer option had no effect and one renderer
  // drew both.
  EXPECT_GT(differ, 0) << "two renderers never round all alike";
  // The limit is half a percent of the channels: for a 320 x 180 picture, 864 of 172800.
  EXPECT_LT(far, shots[0]->width * shots[0]->height * 3 / 200) << "channels more than 24 levels apart, of " << differ << " that differ";
}

// A run and the menu are one scene: the summary tells them apart by the board.
TEST(HeadlessRun, TheSummaryTellsARunningOrPausedRunFromTheMenu) {
  struct Case {
    const char* script;
    const char* board;
  };
  // A script line starts with the frame it acts on. P at frame 200 leaves 40 frames before the run
  // ends, so the summary sees the paused board.
  const Case cases[] = {{"", "running"}, {"200 key P\n", "paused"}};
  for (const Case& c : cases) {
    TempDir dir;
    std::string script = dir.file("script.txt");
    std::ofstream(script) << c.script;
    RunResult result = runQuenz(headless(dir, {"--run", "1", "--frames", "240", "--script", script}), dir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(result.out, summary, kSummary)) << result.out;
    EXPECT_EQ(summary[3], "EntryScene");
    EXPECT_EQ(summary[4], c.board) << result.out;
  }
}

TEST(HeadlessRun, DumpsTheTreeAndRecordsAudioAtTheAskedFrames) {
  TempDir dir;
  std::string script = dir.file("script.txt");
  // One line for each of five kinds of input, all done by frame 9, before the first tree dump at
  // frame 10.
  std::ofstream(script) << "5 down 10 10\n6 move 20 20\n7 up 20 20\n8 back\n9 key space\n";
  // --dump-tree may be given more than once, each time as frame:path, whereas --screenshot-at
  // takes its frames as one list with commas.
  RunResult result = runQuenz(headless(dir, {"--frames", "30", "--script", script, "--dump-tree",
                                             "10:" + dir.file("t/10.json"), "--dump-tree", "30:" + dir.file("30.json"),
                                             "--screenshot-at", "3,7", "--out", dir.file("at"), "--record-audio",
                                             dir.file("audio.txt")}),
                               dir);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("at/frame-000003.png")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("at/frame-000007.png")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("audio.txt")));
  for (const char* name : {"t/10.json", "30.json"}) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // reports together with the file's name.
    nlohmann::json tree = nlohmann::json::parse(readFile(dir.file(name)), nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << name;
    EXPECT_FALSE(std::string(tree["class"]).empty());
    EXPECT_TRUE(tree["children"].is_array());
    EXPECT_FALSE(tree["children"].empty());
    for (const char* key : {"name", "tag", "position", "worldBox", "visible", "opacity", "zOrder"})
      EXPECT_TRUE(tree.contains(key)) << key;
  }
}

// A scripted controller takes the path a real one does: SDL reports the virtual
// controller, and its A button, on the menu, presses the focused start button.
TEST(HeadlessRun, AScriptedControllerStartsARunFromTheMenu) {
  TempDir dir;
  {
    // A player who switched the daily reward off and took the big gift, so no
    // page covers the menu nor comes before the run.
    stage::KeyValueStore saved(dir.file("data/store.sqlite"));
    saved.setBool("reward", false);
    saved.setBool("biggift", true);
    saved.setInteger("thew", 120);
    // The data must be on disk before the child process opens the same file; the block then ends
    // the store's life ahead of the run.
    ASSERT_TRUE(saved.flush());
  }
  std::string script = dir.file("script.txt");
  // Each button goes down on one frame and up on the next, so the program meets press and release
  // separately. The last release at 211 leaves 29 frames for the run to start before the tree is
  // dumped at 240.
  std::ofstream(script) << "200 pad dpdown down\n201 pad dpdown up\n210 pad a down\n211 pad a up\n";
  RunResult result = runQuenz(headless(dir, {"--frames", "240", "--script", script, "--dump-tree",
                                             "240:" + dir.file("tree.json")}),
                              dir);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("GamePads::plugged"), std::string::npos) << result.out;
  std::string tree = readFile(dir.file("tree.json"));
  // The quotes make this match a whole JSON string and not a longer name that contains it.
  EXPECT_NE(tree.find("\"GameBoard\""), std::string::npos) << "no run started";
}

TEST(HeadlessRun, BadCommandLinesPrintUsageAndExitTwo) {
  TempDir dir;
  std::string badScript = dir.file("bad.txt");
  std::ofstream(badScript) << "5 jump\n";
  // The first entry has no --headless, so the unknown flag must be refused on the way to the
  // desktop window as well. The others each spoil one value: a count, a size, a script's command
  // and a script's path.
  const std::vector<std::vector<std::string>> bad = {
      {"--no-such-flag"},
      {"--headless", "--frames", "zero"},
      {"--headless", "--window", "12"},
      {"--headless", "--script", badScript},
      {"--headless", "--script", dir.file("missing.txt")},
  };
  for (const auto& args : bad) {
    RunResult result = runQuenz(args, dir);
    EXPECT_EQ(result.exitCode, 2) << args.back();
    EXPECT_NE(result.err.find("usage: quenz"), std::string::npos) << args.back();
    // No summary line means that the program stopped before it ran any frames.
    EXPECT_EQ(result.out.find("headless:"), std::string::npos) << args.back();
  }
}

// Input that would hang, flood or mislead the run is refused before it starts.
TEST(HeadlessRun, RefusesScriptsAndAssetRootsThatCannotBeUsed) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("empty"));
  std::string tooLong = dir.file("long.txt");
  {
    // The block closes the stream, so the whole file is written before the child process reads it.
    std::ofstream out(tooLong);
    // Each line is 10 bytes, so 1782579 of them make 17825790 bytes, just over the 16777216 of 16
    // MiB. They are short comments, so neither the line limit nor a bad command can be the reason
    // for the refusal.
    for (int i = 0; i < (17 << 20) / 10; ++i) out << "# comment\n";
  }
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // /dev/zero has no end and no newline, so only a limit on the line length can stop the reading.
  // The texts differ per case to prove that each input is refused for its own reason.
  const Case cases[] = {
      {{"--script", "/dev/zero"}, "longer than 4096 bytes"},
      {{"--script", tooLong}, "longer than 16 MiB"},
      {{"--script", dir.path()}, "is a directory"},
      {{"--assets", dir.file("nowhere")}, "is not a folder"},
      {{"--assets", dir.file("empty")}, "holds no game"},
  };
  for (const Case& c : cases) {
    RunResult result = runQuenz(headless(dir, c.args), dir);
    EXPECT_EQ(result.exitCode, 2) << c.says;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(result.out.find("headless:"), std::string::npos) << c.says;
  }
}

// The generated asset tree by symbolic links, so that a test may damage a few
// files of its own copy: every entry of the tree links to the original except
// the listed paths, which are left out (their folders become real folders).
std::string linkedAssets(const TempDir& dir, const std::vector<std::string>& leftOut) {
  namespace fs = std::filesystem;
  fs::path root = dir.file("assets");
  // The links take their targets from this path, so it has to be absolute: a relative target would
  // be looked up from the folder of the link.
  fs::path original = QUENZ_TEST_ASSETS;
  // Tells whether a left-out path lies below the entry. The added slash keeps a folder "ma" from
  // passing as a parent of "map/map1.tmx".
  auto isAbove = [&](const fs::path& entry) {
    return std::any_of(leftOut.begin(), leftOut.end(), [&](const std::string& out) {
      return fs::path(out) == entry || fs::path(out).string().starts_with(entry.string() + "/");
    });
  };
  // Folders still to be built, relative to the root; the empty path is the root itself. For
  // "quenz/map/map1.tmx" the walk goes on into quenz and quenz/map, and everything beside them
  // becomes a single link.
  std::vector<fs::path> folders = {""};
  while (!folders.empty()) {
    fs::path folder = folders.back();
    folders.pop_back();
    // These are real folders, so a file that a test writes here lands in its own copy and not,
    // through a link, in the original tree.
    fs::create_directories(root / folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(original / folder)) {
      fs::path relative = folder / entry.path().filename();
      if (std::find(leftOut.begin(), leftOut.end(), relative.string()) != leftOut.end()) continue;
      if (isAbove(relative))
        folders.push_back(relative);
      else
        fs::create_symlink(entry.path(), root / relative);
    }
  }
  return root.string();
}

// Damage that would pass silently is told, and told once: a missing
// content-scale, and a damaged map that the run asks for again and again.
TEST(HeadlessRun, DamagedAssetsAreToldOnceEach) {
  TempDir dir;
  // Only the map gets a replacement, cut to a third of its length; content-scale stays absent.
  // Leaving the map out first matters, since writing through a link would damage the original.
  std::string assets = linkedAssets(dir, {"content-scale", "quenz/map/map1.tmx"});
  std::string map = readFile(std::string(QUENZ_TEST_ASSETS) + "/quenz/map/map1.tmx");
  std::ofstream(assets + "/quenz/map/map1.tmx") << map.substr(0, map.size() / 3);
  RunResult result = runQuenz(headless(dir, {"--assets", assets, "--run", "1", "--autoplay", "--frames", "300"}), dir);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> errors;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);)
    if (line.find(",error,") != std::string::npos) errors.push_back(line);
  ASSERT_FALSE(errors.empty()) << result.out;
  EXPECT_NE(errors[0].find(assets + "/content-scale"), std::string::npos) << errors[0];
  // The set drops repeated lines, so equal sizes mean that no error was logged twice.
  std::set<std::string> distinct(errors.begin(), errors.end());
  EXPECT_EQ(distinct.size(), errors.size()) << result.out;
  // Repeats that differ in their wording would slip past the set, so the total is bounded as well.
  EXPECT_LE(errors.size(), 3u) << result.out;
  EXPECT_NE(result.out.find("map1.tmx"), std::string::npos);
}

// A damaged save logs an error line and the run goes on; --strict turns the
// counted error into exit 3.
TEST(HeadlessRun, StrictExitsThreeWhenTheSummaryCountsAnError) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("data"));
  // Plain text where a database is expected. The file is in place before the run, so the program
  // meets it when it opens its data.
  std::ofstream(dir.file("data/store.sqlite")) << "not a store";
  RunResult result = runQuenz(headless(dir, {"--frames", "5", "--strict"}), dir);
  EXPECT_NE(result.out.find("errors=1"), std::string::npos) << result.out;
  EXPECT_EQ(result.exitCode, 3);
}

TEST(HeadlessRun, DesktopProgramWithoutADisplaySuggestsHeadless) {
  TempDir dir;
  // Both variables are removed for the child alone, so the test behaves the same on a machine with
  // a screen. The exit code is 1 here, apart from the 2 of a bad command line and the 3 of
  // --strict.
  RunResult result = runQuenz({"--data", dir.file("data")}, dir, "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}
