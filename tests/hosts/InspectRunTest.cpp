// Runs `quenz --inspect FILE` as an artist would: on the generated assets of
// every kind, and on files it must refuse with {"error": ...} and exit code 1.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/platform/TempDir.h"
#include "tests/engine/platform/ToneWav.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

// Parses without exceptions: output that is not JSON gives a discarded value, for which
// is_object() is false, so the calling test can report it. The exit code and stderr come back
// through result.
nlohmann::json inspect(const std::string& path, const TempDir& dir, RunResult& result) {
  result = runQuenz({"--inspect", path}, dir);
  return nlohmann::json::parse(result.out, nullptr, false);
}

}  // namespace

// Each kind of asset is checked by its reported kind and by one key that its description must
// contain, so the test does not depend on the exact contents of the assets.
TEST(InspectRun, PrintsWhatEachLoaderReadsFromTheGeneratedAssets) {
  struct Case {
    const char* file;
    const char* kind;
    const char* key;
  };
  const Case cases[] = {
      {"quenz/scene/scene1near.tmx", "tmx", "layers"},      {"quenz/map/map2.tsx", "tsx", "tileCount"},
      {"fonts/uifontintro.fnt", "bitmapFont", "glyphs"},     {"ui/uires.plist", "spritesheet", "frames"},
      {"quenz/pstar.plist", "particles", "mode"},            {"ui/uires.png", "image", "size"},
      {"quenz/menu/bg.jpg", "image", "pixels"},              {"sound/music2.ogg", "sound", "duration"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    RunResult result;
    nlohmann::json json = inspect(std::string(QUENZ_TEST_ASSETS) + "/" + c.file, dir, result);
    EXPECT_EQ(result.exitCode, 0) << c.file << ": " << result.out;
    // Has to come before the value() calls, which throw when the JSON is not an object.
    ASSERT_TRUE(json.is_object()) << c.file << ": " << result.out;
    EXPECT_EQ(json.value("kind", ""), c.kind) << c.file;
    EXPECT_TRUE(json.contains(c.key)) << c.file << " lacks " << c.key;
    // A successful inspection writes to stdout alone.
    EXPECT_EQ(result.err, "") << c.file;
  }
}

TEST(InspectRun, ReadsAPlainListAndAWaveFileFromTheWorkingFolder) {
  TempDir dir;
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the child process opens it.
  std::ofstream(dir.file("list.plist")) << "<?xml version=\"1.0\"?><plist><dict><key>speed</key><integer>7</integer>"
                                           "<key>name</key><string>gate</string></dict></plist>";
  writeTone(dir.file("tone.wav"), 1);
  RunResult result;
  nlohmann::json list = inspect(dir.file("list.plist"), dir, result);
  // Stops the test before the indexing below, which relies on a successful description.
  ASSERT_EQ(result.exitCode, 0) << result.out;
  EXPECT_EQ(list["value"]["speed"], 7);
  EXPECT_EQ(list["value"]["name"], "gate");
  nlohmann::json sound = inspect(dir.file("tone.wav"), dir, result);
  ASSERT_EQ(result.exitCode, 0) << result.out;
  EXPECT_NEAR(sound.value("duration", 0.0), 1.0, 0.01);
}

TEST(InspectRun, RefusedFilesPrintOneErrorAndExitOne) {
  TempDir dir;
  // The four refusals have different causes: XML that breaks off inside a tag, bytes that cannot
  // occur in UTF-8, a plain text file, and missing.png, which is not created at all.
  std::ofstream(dir.file("cut.tmx")) << "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"2\"><layer";
  std::ofstream(dir.file("latin.plist")) << "<?xml version=\"1.0\"?><plist><dict><key>\xff\xfe</key></dict></plist>";
  std::ofstream(dir.file("notes.txt")) << "hello";
  for (const char* name : {"cut.tmx", "latin.plist", "notes.txt", "missing.png"}) {
    RunResult result;
    nlohmann::json json = inspect(dir.file(name), dir, result);
    EXPECT_EQ(result.exitCode, 1) << name;
    ASSERT_TRUE(json.is_object()) << name << ": " << result.out;
    // The object holds the error and nothing else, so no partial description is printed beside it.
    EXPECT_EQ(json.size(), 1u) << name << ": " << result.out;
    EXPECT_FALSE(json.value("error", "").empty()) << name;
    // The message has to stay on one line.
    EXPECT_EQ(json.value("error", "").find('\n'), std::string::npos) << name << ": " << json["error"];
    EXPECT_EQ(result.err, "") << name;
  }
}
