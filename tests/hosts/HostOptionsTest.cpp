/*
 * Checks how command-line words become a HostOptions: the defaults, the accepted flags, the
 * refused command lines and the length of error messages. The accepting tests go through a local
 * helper that also checks the error text against the result. The refusing tests call
 * HostOptions::parse directly, because they look at the message itself.
 */
#include "hosts/HostOptions.h"

#include <gtest/gtest.h>

using quenz::HostOptions;

namespace {

// The words start with the first flag, without a program name. Success has to leave the error
// empty and failure has to fill it; a mismatch is reported here without stopping the caller.
bool parse(std::vector<std::string> args, HostOptions& options) {
  std::string error;
  bool ok = HostOptions::parse(args, options, error);
  EXPECT_EQ(ok, error.empty()) << error;
  return ok;
}

}  // namespace

TEST(HostOptions, DefaultsWithNoFlags) {
  HostOptions o;
  ASSERT_TRUE(parse({}, o));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.windowWidth, 1280);
  EXPECT_EQ(o.windowHeight, 720);
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_FALSE(o.drawAll);
  EXPECT_FALSE(o.sdlSoftware);
  EXPECT_EQ(o.launch.runRole, 0);
}

TEST(HostOptions, ReadsEveryFlagInBothSpellings) {
  HostOptions o;
  // The list mixes "--flag value" with "--flag=value", and gives --screenshot-at and --dump-tree
  // twice to show that repeats add up.
  ASSERT_TRUE(parse({"--headless", "--window", "640x480", "--frames=120", "--script", "in.txt", "--screenshot-every",
                     "60", "--screenshot-at", "1,5,9", "--screenshot-at=12", "--out", "shots", "--dump-tree",
                     "30:a.json", "--dump-tree=90:dir/b:c.json", "--data", "d", "--assets", "a", "--seed", "42",
                     "--record-audio", "audio.txt", "--draw-all", "--now", "2026-02-28 23:59:00", "--lang", "french",
                     "--run", "3", "--autoplay", "--ui-gallery", "--strict", "--renderer", "sdl-software"},
                    o));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.windowWidth, 640);
  EXPECT_EQ(o.windowHeight, 480);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.script, "in.txt");
  EXPECT_EQ(o.screenshotEvery, 60);
  // "1,5,9" from the first flag is followed by 12 from the second, so a repeat appends and does
  // not replace.
  EXPECT_EQ(o.screenshotAt, (std::vector<int>{1, 5, 9, 12}));
  EXPECT_EQ(o.outDir, "shots");
  ASSERT_EQ(o.dumpTrees.size(), 2u);
  EXPECT_EQ(o.dumpTrees[0], (std::pair<int, std::string>{30, "a.json"}));
  // Only the first colon separates frame from path: "90:dir/b:c.json" gives 90 and "dir/b:c.json".
  EXPECT_EQ(o.dumpTrees[1], (std::pair<int, std::string>{90, "dir/b:c.json"}));
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_EQ(o.seed, 42);
  EXPECT_EQ(o.recordAudio, "audio.txt");
  EXPECT_TRUE(o.drawAll);
  EXPECT_EQ(o.launch.now, "2026-02-28 23:59:00");
  EXPECT_EQ(o.launch.lang, "french");
  EXPECT_EQ(o.launch.runRole, 3);
  EXPECT_TRUE(o.launch.autoplay);
  EXPECT_TRUE(o.launch.uiGallery);
  EXPECT_TRUE(o.strict);
  EXPECT_TRUE(o.sdlSoftware);
  // Parses into the same object again, so the true left by the first call has to turn back to
  // false.
  ASSERT_TRUE(parse({"--renderer=soft"}, o));
  EXPECT_FALSE(o.sdlSoftware);
}

TEST(HostOptions, RefusesBadCommandLines) {
  // Each entry is a complete command line that must fail. Screenshot flags need --out, numbers
  // must be whole words within range ("12abc" fails), lists may not hold empty items, and dates
  // must exist: 2023-02-29 fails because 2023 is not a leap year.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"headless"},
      {"--frames"},
      {"--frames", "0"},
      {"--frames", "-5"},
      {"--frames", "12abc"},
      {"--frames", "99999999999999999999"},
      {"--window", "1280"},
      {"--window", "0x720"},
      {"--window", "1280x"},
      {"--window", "axb"},
      {"--window", "1280x720x3"},
      {"--screenshot-every", "0", "--out", "d"},
      {"--screenshot-every", "60"},
      {"--screenshot-at", "5", "--out"},
      {"--screenshot-at", "1,,2", "--out", "d"},
      {"--screenshot-at", "1,2,", "--out", "d"},
      {"--screenshot-at", "", "--out", "d"},
      {"--dump-tree", "30"},
      {"--dump-tree", "x:file"},
      {"--dump-tree", "30:"},
      {"--seed", "-1"},
      {"--seed", "ten"},
      {"--now", "2026-13-01 00:00:00"},
      {"--now", "2026-01-01"},
      {"--now", "2026-01-01 24:00:00"},
      {"--now", "2024-02-30 10:00:00"},
      {"--now", "2023-02-29 10:00:00"},
      {"--now", "2026-04-31 10:00:00"},
      {"--run", "0"},
      {"--run", "5"},
      {"--lang", ""},
      {"--renderer", "sdl"},
      {"--renderer", ""},
      {"--headless=yes"},
      {"--out="},
  };
  for (const auto& args : bad) {
    // Fresh for each entry, so a message left by one command line cannot satisfy the check for the
    // next.
    HostOptions o;
    std::string error;
    EXPECT_FALSE(HostOptions::parse(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(HostOptions, TakesRealDatesAndQuotesAtMostEightyCharactersOfABadWord) {
  HostOptions o;
  EXPECT_TRUE(parse({"--now", "2024-02-29 12:00:00"}, o)) << "a leap day";
  // A century year is a leap year only when 400 divides it, as it does 2000.
  EXPECT_TRUE(parse({"--now", "2000-02-29 12:00:00"}, o));
  std::string huge(1 << 20, 'w');
  // The word of 1,048,576 characters is tried both as an unknown argument and as the value of a
  // known flag.
  for (const std::vector<std::string>& args : {std::vector<std::string>{huge}, {"--frames", huge}}) {
    std::string error;
    EXPECT_FALSE(HostOptions::parse(args, o, error));
    // The 80 quoted characters, the dots and the closing quote take 84, which leaves at most 35
    // for the rest of the message.
    EXPECT_LT(error.size(), 120u);
    EXPECT_NE(error.find(std::string(80, 'w') + "...'"), std::string::npos) << error;
  }
}
