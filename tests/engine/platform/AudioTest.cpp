/*
 * Exercises the audio back ends through the calls a game makes. The recording one turns calls into
 * text stamped with a frame number, while the mixer one plays generated tones and must survive bad
 * files and a bad driver name. The last test reads a sound's duration through the inspector. Log
 * captures count the lines a step writes, so where each capture is created decides what it counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/content/Inspector.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioInspector.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/MixerAudio.h"
#include "engine/platform/RecordingAudio.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/engine/platform/ToneWav.h"

using stage::AudioEngine;
using stage::MixerAudio;
using stage::RecordingAudio;

TEST(RecordingAudio, ListsEveryCallWithItsFrameAndKeepsTheMusicState) {
  int64_t frame = 3;
  // The recorder asks for the frame at each call, so changing the variable below changes the
  // stamps that follow.
  RecordingAudio audio([&] { return frame; });
  audio.setBackgroundMusicVolume(1.7f);
  // 1.7 is clamped to 1, and the recorded line shows the clamped value too.
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
  audio.playBackgroundMusic("music/bg1.ogg", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  frame = 10;
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  int first = audio.playEffect("sfx/coin.wav", false);
  int second = audio.playEffect("sfx/coin.wav", true);
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  frame = 11;
  audio.stopEffect(second);
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  EXPECT_EQ(audio.text(),
            "3 setBackgroundMusicVolume volume=1\n"
            "3 playBackgroundMusic music/bg1.ogg loop=1\n"
            "10 pauseBackgroundMusic\n"
            "10 resumeBackgroundMusic\n"
            "10 playEffect sfx/coin.wav loop=0 handle=1\n"
            "10 playEffect sfx/coin.wav loop=1 handle=2\n"
            "11 stopEffect handle=2\n"
            "11 stopBackgroundMusic\n");
  EXPECT_EQ(audio.callsOf("playEffect").size(), 2u);
}

TEST(AudioEngine, SharedEngineIsTheInstalledBackEnd) {
  auto recording = std::make_unique<RecordingAudio>();
  // Kept before the move, because ownership passes to the shared engine and the unique_ptr is
  // empty afterwards.
  RecordingAudio* installed = recording.get();
  AudioEngine::setShared(std::move(recording));
  AudioEngine::shared().playEffect("a.wav", false);
  EXPECT_EQ(&AudioEngine::shared(), installed);
  EXPECT_EQ(installed->calls().size(), 1u);
  AudioEngine::setShared(nullptr);
}

TEST(MixerAudio, PlaysPausesAndStopsMusicAndEffectsOnTheDummyDevice) {
  TempDir dir;
  std::string tone = dir.file("tone.wav");
  writeTone(tone, 2);
  MixerAudio audio;
  ASSERT_FALSE(audio.isSilent());

  audio.setBackgroundMusicVolume(0.2f);
  audio.playBackgroundMusic(tone, true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  // Resuming brings back paused music only; after a stop there is nothing to resume.
  audio.resumeBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  audio.preloadEffect(tone);
  int looping = audio.playEffect(tone, true);
  int once = audio.playEffect(tone, false);
  EXPECT_GT(looping, 0);
  EXPECT_GT(once, 0);
  EXPECT_NE(looping, once);
  audio.stopEffect(looping);
  // A handle already stopped, and below it one never given out, must be accepted quietly; the test
  // passes if these calls simply return.
  audio.stopEffect(looping);
  audio.stopEffect(12345);
  audio.stopAllEffects();
}

TEST(MixerAudio, UnreadableFilesLogOneLineAndPlayNothing) {
  TempDir dir;
  std::string garbage = dir.file("garbage.ogg");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // mixer opens it.
  std::ofstream(garbage) << "not a sound";
  MixerAudio audio;
  for (const std::string& path : {dir.file("missing.wav"), garbage}) {
    // A new capture for each path, made after the mixer, so neither its start-up nor the previous
    // path adds to the count of one.
    LogCapture log;
    EXPECT_EQ(audio.playEffect(path, false), AudioEngine::kNoEffect) << path;
    EXPECT_EQ(log.lines.size(), 1u) << path;
  }
  LogCapture log;
  audio.playBackgroundMusic(dir.file("missing.ogg"), true);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(MixerAudio, FallsBackToTheDummyDriverWithOneLogLine) {
  // Must be set before the mixer is built, and the capture must exist by then too, since the
  // fallback and its log line happen in the constructor. The fallback rewrites the variable to
  // "dummy".
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  MixerAudio audio;
  EXPECT_FALSE(audio.isSilent());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_STREQ(getenv("SDL_AUDIODRIVER"), "dummy");
}

TEST(AudioInspector, ReportsTheDurationOrRefusesTheFile) {
  TempDir dir;
  writeTone(dir.file("tone.wav"), 0.5f);
  std::ofstream(dir.file("bad.ogg")) << "OggS but not really";
  stage::AudioInspector::registerKinds();
  // Starts at a value neither outcome gives, so the 0 below proves that the call wrote it.
  int exitCode = -1;
  auto good = nlohmann::json::parse(stage::Inspector::inspectJson(dir.file("tone.wav"), &exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(good["kind"], "sound");
  EXPECT_NEAR(good["duration"].get<double>(), 0.5, 0.01);
  // The file opens with the Ogg marker but holds no stream, so a matching start is not enough to
  // be accepted.
  auto bad = nlohmann::json::parse(stage::Inspector::inspectJson(dir.file("bad.ogg"), &exitCode));
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(bad.contains("error"));
}
