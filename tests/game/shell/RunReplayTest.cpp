// The replay file: what it keeps, its size for a long run, and refusing files
// of another version or with damaged data, with a reason.
#include "game/shell/RunReplay.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/TempDir.h"

namespace {

// The tests below quote these numbers, in the summary text and in the ghost's places, so a change
// here has to be carried over to them.
RunReplay sample() {
  RunReplay replay;
  replay.role = 3;
  replay.seed = 1234567;
  replay.roleLevel = 4;
  replay.items = {1, 0, 2, 0, 0, 3, 0, 1, 2};
  replay.propLevels = {1, 2, 3, 4, 5, 1, 2, 3, 4};
  replay.inputs = {{'b', 10, 0, 100.5f, 200.25f, ""}, {'e', 14, 0, 100.5f, 200.25f, ""}, {'k', 30, 0, 0, 0, "Space"},
                   {'B', 31, 0, 0, 0, ""}, {'P', 40, 0, 0, 0, ""}};
  replay.track = {{6, 0, 120, 96}, {12, 0, 150, 120}, {18, 1, 20, 96}};
  replay.frames = 600;
  replay.distance = 812;
  replay.gold = 95;
  return replay;
}

}  // namespace

TEST(RunReplay, KeepsEverythingThroughItsFile) {
  TempDir dir;
  RunReplay original = sample();
  ASSERT_TRUE(original.save(dir.file("replays/a.replay")));
  RunReplay read;
  std::string error;
  ASSERT_TRUE(RunReplay::load(dir.file("replays/a.replay"), read, error)) << error;
  // Equal text proves only what serialize writes; a field it left out would be missing on both
  // sides, hence the direct checks below.
  EXPECT_EQ(read.serialize(), original.serialize());
  EXPECT_EQ(read.summary(), "run: role=3 seed=1234567 distance=812 gold=95 frames=600");
  ASSERT_EQ(read.inputs.size(), 5u);
  EXPECT_EQ(read.inputs[2].name, "Space");
  EXPECT_FLOAT_EQ(read.inputs[0].y, 200.25f);
  EXPECT_EQ(read.items[5], 3);
  EXPECT_EQ(read.propLevels[4], 5);
}

TEST(RunReplay, ATenMinuteRunStaysUnder64KiB) {
  RunReplay replay = sample();
  replay.inputs.clear();
  replay.track.clear();
  const int frames = 10 * 60 * 60;
  // 36000 frames give 1200 taps, thus 2400 inputs; each release comes 24 frames before the next
  // press, so the frames stay in rising order.
  for (int frame = 0; frame < frames; frame += 30) {  // two taps a second
    replay.inputs.push_back({'b', frame, 0, 640.f + frame % 97, 360.f, ""});
    replay.inputs.push_back({'e', frame + 6, 0, 640.f + frame % 97, 360.f, ""});
  }
  for (int frame = RunReplay::kTrackStep; frame <= frames; frame += RunReplay::kTrackStep)
    replay.track.push_back({frame, frame / 9000, (frame * 7) % 20000, 96 + (frame % 120)});
  EXPECT_LT(replay.serialize().size(), 64u * 1024);
}

TEST(RunReplay, RefusesOtherVersionsAndDamagedData) {
  std::string good = sample().serialize();
  std::string truncated = good.substr(0, good.size() - 10);
  std::string flipped = good;
  // XOR with a nonzero value always changes the byte, while the length stays the same.
  flipped[flipped.size() / 2] ^= 0x5a;
  std::string newer = good;
  // Replaces the first 1 that stands between spaces, so the version must come ahead of any other
  // such field.
  newer.replace(newer.find(" 1 "), 3, " 2 ");
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a replay"},
      {"hello\n", "not a replay"},
      {newer, "version 2"},
      {truncated, "damaged"},
      {flipped, "damaged"},
  };
  for (const auto& [bytes, reason] : cases) {
    RunReplay out;
    std::string error;
    EXPECT_FALSE(RunReplay::parse(bytes, out, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  RunReplay out;
  std::string error;
  EXPECT_FALSE(RunReplay::load("/nonexistent/x.replay", out, error));
  EXPECT_NE(error.find("no replay file"), std::string::npos);
}

TEST(RunReplay, TheGhostGlidesBetweenKeptPlacesAndJumpsAtASceneChange) {
  RunReplay replay = sample();
  ReplayPoint at;
  // Frame 9 is halfway between the points at 6 and 12: x = (120 + 150) / 2 = 135, y = (96 + 120) /
  // 2 = 108.
  ASSERT_TRUE(replay.placeAt(9, at));
  EXPECT_EQ(at.x, 135);
  EXPECT_EQ(at.y, 108);
  // Between 12 and 18 the scene changes, so nothing is blended: the later point's scene and x are
  // given.
  ASSERT_TRUE(replay.placeAt(15, at));
  EXPECT_EQ(at.scene, 1);
  EXPECT_EQ(at.x, 20);
  // There is no place before the first point, at 6, or after the last, at 18.
  EXPECT_FALSE(replay.placeAt(3, at));
  EXPECT_FALSE(replay.placeAt(19, at));
}
