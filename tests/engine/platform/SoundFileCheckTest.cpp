/*
 * Runs faultOf() over whole Ogg files, cut and altered copies, and bytes that are not Ogg. An
 * empty result means no fault was found; otherwise the message only has to contain the expected
 * words.
 */
#include "engine/platform/SoundFileCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using stage::SoundFileCheck;

namespace {

std::string generated(const char* name) {
  std::ifstream in(std::string(QUENZ_TEST_ASSETS "/sound/") + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(SoundFileCheck, FindsCutAndDamagedOggFilesAndPassesWholeOnes) {
  std::string music = generated("music1.ogg");
  ASSERT_GT(music.size(), 100000u);
  std::string flipped = music;
  // Flips one bit in the middle and keeps the length, so only the content can give it away.
  flipped[music.size() / 2] ^= 0x20;
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;  // null: whole
  };
  // rfind("OggS") finds where the last page starts, so that cut leaves whole pages but loses the
  // end.
  const Case cases[] = {
      {"whole music", music, nullptr},
      {"whole effect", generated("effect6.ogg"), nullptr},
      {"cut inside a page", music.substr(0, music.size() / 2), "cut short"},
      {"cut between pages", music.substr(0, music.rfind("OggS")), "cut short"},
      {"one byte flipped", flipped, "damaged"},
      {"not Ogg at all", "RIFF....WAVEfmt ", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> fault = SoundFileCheck::faultOf(c.bytes);
    if (!c.fault) {
      EXPECT_FALSE(fault) << c.what << ": " << fault.value_or("");
      continue;
    }
    ASSERT_TRUE(fault) << c.what;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << c.what << ": " << *fault;
  }
}
