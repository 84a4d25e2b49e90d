/*
 * Runs the sound manager against a small sound table in a temporary directory, with an audio back
 * end that records calls instead of playing them. The fixture writes the table and installs the
 * recorder before a test body asks for the manager, so the tests can compare recorded paths, loop
 * flags and call counts. Tests that play one effect repeatedly step the director between plays,
 * because a plain effect starts at most once per logic step.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/runtime/Director.h"
#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "tests/engine/core/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// An asset root with a small sound table, a fresh writable directory and the
// recording audio back end.
class SoundMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("soundmgr-" + std::to_string(getpid()));
    fs::create_directories(root_ / "sound");
    // Id 6 appears twice, to show that the first entry wins, and id 7 sits in an element of
    // another name, so it must stay unknown. The stream is a temporary, so the file is closed and
    // complete when this statement ends.
    std::ofstream(root_ / "sound/sound.xml")
        << "<sounds><sound num=\"1\">sound/music1.ogg</sound><sound num=\"6\">sound/effect6.ogg</sound>"
           "<sound num=\"6\">sound/other.ogg</sound><other num=\"7\">x.ogg</other></sounds>";
    stage::Files::shared().setAssetRoot(root_.string());
    stage::Files::shared().setWritablePath((root_ / "data").string());
    auto recorder = std::make_unique<stage::RecordingAudio>();
    // The raw pointer is taken before the move empties the unique_ptr. The shared engine then owns
    // the recorder, so audio_ must not be deleted here.
    audio_ = recorder.get();
    stage::AudioEngine::setShared(std::move(recorder));
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  stage::RecordingAudio* audio_ = nullptr;
};

}  // namespace

TEST_F(SoundMgrTest, PlaysByIdWithTheFirstTableEntryAndResetsMusicVolume) {
  SoundMgr* sound = SoundMgr::getInstance();
  sound->playSoundBg(1, true);
  sound->playEffect(6);
  // Raises the volume so that the 0.2 checked below can only come from the second playSoundBg.
  stage::AudioEngine::shared().setBackgroundMusicVolume(1);
  sound->playSoundBg(1, true);
  auto music = audio_->callsOf("playBackgroundMusic");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[0].path, (root_ / "sound/music1.ogg").string());
  EXPECT_TRUE(music[0].loop);
  EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.2f);
  auto effects = audio_->callsOf("playEffect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].path, (root_ / "sound/effect6.ogg").string());
  EXPECT_FALSE(effects[0].loop);
}

TEST_F(SoundMgrTest, SwitchesStopNewSoundsAndUnknownIdsAreLogged) {
  SoundMgr* sound = SoundMgr::getInstance();
  // Errors are compared with this starting count, since the counter may already hold errors from
  // earlier tests.
  int errors = stage::Log::errorCount();
  sound->playEffect(7);  // not a "sound" element
  EXPECT_EQ(stage::Log::errorCount(), errors + 1);
  EXPECT_GT(sound->playEffectReturnId(6), 0);
  sound->setGameSoundOn(false);
  EXPECT_EQ(sound->playEffectReturnId(6), -1);
  sound->setBgSoundOn(false);
  sound->playSoundBg(1, true);
  EXPECT_TRUE(audio_->callsOf("playBackgroundMusic").empty());
}

TEST_F(SoundMgrTest, SwitchesStartFromTheStoreAndBackgroundPausesOnlyMusic) {
  // Written before the manager is fetched, as the switch takes its starting value from the store.
  // The music switch has no stored value here and is expected to be on.
  stage::KeyValueStore::shared().setBool("gameSoundOn", false);
  SoundMgr* sound = SoundMgr::getInstance();
  EXPECT_TRUE(sound->isBgSoundOn());
  EXPECT_FALSE(sound->isGameSoundOn());
  sound->playSoundBg(1, true);
  sound->pauseAllSound();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  sound->resumeAllSound();
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  EXPECT_TRUE(audio_->callsOf("stopAllEffects").empty());
}

TEST_F(SoundMgrTest, AnEffectStartsAtMostOnceAFrame) {
  SoundMgr* sound = SoundMgr::getInstance();
  sound->setGameSoundOn(true);
  stage::Director::shared().stepLogic();
  // Forty requests in one frame count as one start; with effect 1 that makes the 2 calls expected
  // below.
  for (int i = 0; i < 40; ++i) sound->playEffect(6);
  sound->playEffect(1);
  EXPECT_EQ(audio_->callsOf("playEffect").size(), 2u) << "one of each in the frame";
  stage::Director::shared().stepLogic();
  sound->playEffect(6);
  EXPECT_EQ(audio_->callsOf("playEffect").size(), 3u);
  EXPECT_GT(sound->playEffectReturnId(6), 0) << "a looping effect always starts: its handle stops it";
}

// The player's sound switch holds through the background: with it off nothing
// plays after coming back, and turning it on starts the track the game asked for
// while it was off.
TEST_F(SoundMgrTest, TheSoundSwitchHoldsThroughForegroundAndStartsMusicWhenTurnedOn) {
  stage::KeyValueStore::shared().setBool("sound", false);
  GateMgr* gate = GateMgr::getInstance();
  SoundMgr* sound = SoundMgr::getInstance();
  sound->playSoundBg(1, true);  // the splash's track, asked for with the switch off
  EXPECT_TRUE(audio_->callsOf("playBackgroundMusic").empty());
  sound->pauseAllSound();
  sound->resumeAllSound();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying()) << "back from the background with sound off";

  gate->setSoundOn(true);
  ASSERT_EQ(audio_->callsOf("playBackgroundMusic").size(), 1u);
  EXPECT_EQ(audio_->callsOf("playBackgroundMusic")[0].path, (root_ / "sound/music1.ogg").string());
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

  gate->setSoundOn(false);
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  sound->resumeAllSound();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying()) << "switched off in the settings, then alt-tab";
  gate->setSoundOn(true);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  // Still the single start from the first switch-on: turning sound off paused the track, and
  // turning it on again did not start it anew.
  EXPECT_EQ(audio_->callsOf("playBackgroundMusic").size(), 1u) << "the paused track resumes";
}

// Damage a decoder plays through quietly is told once, naming the file.
TEST_F(SoundMgrTest, ADamagedSoundFileOrTableIsToldOnceByName) {
  std::ifstream in(QUENZ_TEST_ASSETS "/sound/effect6.ogg", std::ios::binary);
  std::string whole{std::istreambuf_iterator<char>(in), {}};
  // Overwrites the table's effect with the first half of a real one, so the file opens but ends
  // early.
  std::ofstream(root_ / "sound/effect6.ogg", std::ios::binary) << whole.substr(0, whole.size() / 2);
  SoundMgr* sound = SoundMgr::getInstance();
  {
    // The inner scope ends this capture before the table check below starts its own, so each
    // counts just its own lines.
    LogCapture log;
    sound->playEffect(6);
    // Without this step the second play would be dropped as a repeat in the same frame, and the
    // count would be 1 instead of 2.
    stage::Director::shared().stepLogic();
    sound->playEffect(6);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find((root_ / "sound/effect6.ogg").string()), std::string::npos) << log.lines[0];
    EXPECT_EQ(audio_->callsOf("playEffect").size(), 2u) << "what is left of it still plays";
  }
  // Cuts the table off inside a path, leaving its elements unclosed.
  std::ofstream(root_ / "sound/sound.xml") << "<sounds><sound num=\"1\">sound/mus";
  LogCapture log;
  sound->setXmlPath("sound/sound.xml");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("sound/sound.xml"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(",error,"), std::string::npos);
}

// Every effect of the table (its first entry) is decoded ahead; music tracks stream and are not.
TEST_F(SoundMgrTest, PreloadsEachEffectOfTheTableButNoMusicTrack) {
  SoundMgr::getInstance()->preloadEffects();
  auto preloaded = audio_->callsOf("preloadEffect");
  ASSERT_EQ(preloaded.size(), 1u);
  EXPECT_EQ(preloaded[0].path, (root_ / "sound/effect6.ogg").string());
}
