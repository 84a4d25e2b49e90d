/*
 * Checks generated sound by measuring the samples, with no reference recordings. Composed tracks
 * are tested for length, loudness, gaps and a smooth loop, and effects for length and peak over
 * the whole range of ids. One effect is then encoded twice to see that the output is an Ogg stream
 * and repeats byte for byte. The tests share no state, and each makes its own buffers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/assetgen/audio/EffectLibrary.h"
#include "tools/assetgen/audio/MusicComposer.h"
#include "tools/assetgen/audio/VorbisWriter.h"

using namespace assetgen;

namespace {

// The longest run of 50 ms windows quieter than -45 dBFS, in seconds.
double longestQuietSeconds(const SampleBuffer& buffer) {
  // A twentieth of a second of samples. An incomplete window at the end is left out.
  const size_t window = kSampleRate / 20;
  int run = 0, worst = 0;
  for (size_t start = 0; start + window <= buffer.size(); start += window) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) sum += buffer[i] * buffer[i];
    // The floor of 1e-12 turns digital silence into -120 dB, where the logarithm of 0 would be
    // minus infinity.
    bool quiet = 10 * std::log10(std::max(sum / window, 1e-12)) < -45;
    run = quiet ? run + 1 : 0;
    worst = std::max(worst, run);
  }
  return worst * 0.05;
}

}  // namespace

TEST(Music, TrackIsWholeBarsWithinLevelsAndNeverFallsSilent) {
  TrackDef def;
  def.bpm = 120;
  def.bars = 16;
  SampleBuffer track = MusicComposer::compose(def);
  EXPECT_NEAR(track.seconds(), 32.0, 0.001);  // 16 bars of 4 beats at 120 bpm
  EXPECT_GE(track.rmsDb(), -20.0);
  EXPECT_LE(track.rmsDb(), -12.0);
  EXPECT_LE(track.peakDb(), -1.0);
  // Six quiet windows make 0.3 seconds, so at most five in a row pass.
  EXPECT_LT(longestQuietSeconds(track), 0.3);
}

TEST(Music, LoopSeamHasNoJump) {
  SampleBuffer track = MusicComposer::compose(TrackDef{});
  // The tail wraps into the start, so the last and first samples are neighbours.
  EXPECT_LT(std::fabs(track[track.size() - 1] - track[0]), 0.1f);
}

TEST(Effects, EveryIdIsAShortAudibleClipAndOthersAreEmpty) {
  // Both ends of the range are included, so each id in it must give a clip.
  for (int id = EffectLibrary::kFirstId; id <= EffectLibrary::kLastId; ++id) {
    SampleBuffer effect = EffectLibrary::make(id);
    EXPECT_GT(effect.seconds(), 0.03) << id;
    EXPECT_LT(effect.seconds(), 1.5) << id;
    EXPECT_LE(effect.peakDb(), -0.9) << id;
    EXPECT_GT(effect.peakDb(), -12.0) << id;
  }
  // 5 and 28 name no effect, and make answers with an empty buffer instead of failing.
  EXPECT_EQ(EffectLibrary::make(5).size(), 0u);
  EXPECT_EQ(EffectLibrary::make(28).size(), 0u);
}

TEST(Vorbis, EncodingIsAnOggStreamAndDeterministic) {
  SampleBuffer effect = EffectLibrary::make(17);
  std::string first = VorbisWriter::encode(effect);
  std::string second = VorbisWriter::encode(effect);
  ASSERT_GT(first.size(), 1024u);
  EXPECT_EQ(first.substr(0, 4), "OggS");
  // An Ogg stream carries a serial number, so equal bytes also require that number to be the same
  // on each run.
  EXPECT_EQ(first, second);
}
