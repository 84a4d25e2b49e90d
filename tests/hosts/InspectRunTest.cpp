// Runs `quenz --inspect FILE` as an artist would: on the generated assets of
// every kind, and on files it must refuse with {"error": ...} and exit code 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/platform/TempDir.h"
#include "tests/hosts/QuenzProcess.h"

namespace {

nlohmann::json inspect(const std::string& path, const TempDir& dir, RunResult& result) {
  result = runQuenz({"--inspect", path}, dir);
  return nlohmann::json::parse(result.out, nullptr, false);
}

void writeLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One second of silence: 8000 Hz, mono, 16 bits.
void writeWav(const std::string& path) {
  constexpr uint32_t kRate = 8000, kBytes = kRate * 2;
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  writeLittleEndian(out, 36 + kBytes, 4);
  out << "WAVEfmt ";
  for (auto [value, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {kRate * 2, 4}, {2u, 2}, {16u, 2}})
    writeLittleEndian(out, value, bytes);
  out << "data";
  writeLittleEndian(out, kBytes, 4);
  out << std::string(kBytes, '\0');
}

}  // namespace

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
    ASSERT_TRUE(json.is_object()) << c.file << ": " << result.out;
    EXPECT_EQ(json.value("kind", ""), c.kind) << c.file;
    EXPECT_TRUE(json.contains(c.key)) << c.file << " lacks " << c.key;
    EXPECT_EQ(result.err, "") << c.file;
  }
}

TEST(InspectRun, ReadsAPlainListAndAWaveFileFromTheWorkingFolder) {
  TempDir dir;
  std::ofstream(dir.file("list.plist")) << "<?xml version=\"1.0\"?><plist><dict><key>speed</key><integer>7</integer>"
                                           "<key>name</key><string>gate</string></dict></plist>";
  writeWav(dir.file("tone.wav"));
  RunResult result;
  nlohmann::json list = inspect(dir.file("list.plist"), dir, result);
  ASSERT_EQ(result.exitCode, 0) << result.out;
  EXPECT_EQ(list["value"]["speed"], 7);
  EXPECT_EQ(list["value"]["name"], "gate");
  nlohmann::json sound = inspect(dir.file("tone.wav"), dir, result);
  ASSERT_EQ(result.exitCode, 0) << result.out;
  EXPECT_NEAR(sound.value("duration", 0.0), 1.0, 0.01);
}

TEST(InspectRun, RefusedFilesPrintOneErrorAndExitOne) {
  TempDir dir;
  std::ofstream(dir.file("cut.tmx")) << "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"2\"><layer";
  std::ofstream(dir.file("latin.plist")) << "<?xml version=\"1.0\"?><plist><dict><key>\xff\xfe</key></dict></plist>";
  std::ofstream(dir.file("notes.txt")) << "hello";
  for (const char* name : {"cut.tmx", "latin.plist", "notes.txt", "missing.png"}) {
    RunResult result;
    nlohmann::json json = inspect(dir.file(name), dir, result);
    EXPECT_EQ(result.exitCode, 1) << name;
    ASSERT_TRUE(json.is_object()) << name << ": " << result.out;
    EXPECT_EQ(json.size(), 1u) << name << ": " << result.out;
    EXPECT_FALSE(json.value("error", "").empty()) << name;
    EXPECT_EQ(json.value("error", "").find('\n'), std::string::npos) << name << ": " << json["error"];
    EXPECT_EQ(result.err, "") << name;
  }
}
