/*
 * Builds the game's sound effects in code from tones, sweeps and noise. make asks raw for the
 * sound of an id; raw picks a recipe, and the recipe layers its parts by mixing them into one
 * buffer. The result is then faded at its edges and mastered, so the recipes need not care about
 * the final level.
 */
#include "tools/assetgen/audio/EffectLibrary.h"

#include <initializer_list>

#include "tools/assetgen/audio/Instruments.h"

namespace assetgen {
namespace {

constexpr Envelope kBlip{0.002, 0.04, 0.4, 0.04};
constexpr Envelope kChime{0.002, 0.12, 0.35, 0.25};
constexpr Envelope kPunch{0.001, 0.08, 0.3, 0.12};

// Plays the notes one after another, each gap seconds after the previous.
SampleBuffer melody(Waveform wave, std::initializer_list<double> notes, double gap, double hold, Envelope envelope) {
  // Reserves one gap per note plus the hold and release of the last one, with 0.05 s to spare.
  SampleBuffer out = SampleBuffer::ofSeconds(gap * static_cast<double>(notes.size()) + hold + envelope.release + 0.05);
  size_t offset = 0;
  for (double note : notes) {
    out.mix(Instruments::tone(wave, Instruments::midiToHz(note), hold, envelope), offset, 0.5f, false);
    // Moves on by the gap, not by the note's length, so notes longer than the gap ring into each
    // other.
    offset += static_cast<size_t>(gap * kSampleRate);
  }
  return out;
}

SampleBuffer coin(int index) {
  // Id 10 has index 3 and base 89: it plays notes 89 and 94, with a sine an octave higher at 101
  // and 106.
  double base = 83 + index * 2;  // each coin sound a step higher than the last
  SampleBuffer out = melody(Waveform::Square, {base, base + 5}, 0.06, 0.05, kChime);
  out.mix(melody(Waveform::Sine, {base + 12, base + 17}, 0.06, 0.05, kChime), 0, 0.6f, false);
  return out;
}

SampleBuffer burst(NoiseSource& noise) {
  SampleBuffer out = Instruments::noise(noise, 0.18, 0.5, kPunch);
  out.mix(Instruments::sweep(Waveform::Sine, 160, 40, 0.2, kPunch), 0, 0.9f, false);
  return out;
}

SampleBuffer iceSmash(NoiseSource& noise) {
  SampleBuffer out = Instruments::noise(noise, 0.25, 0.9, {0.001, 0.1, 0.3, 0.2});
  // The pitch also sets the start: notes 96, 101, 103 and 108 begin at 0, 0.05, 0.07 and 0.12 s,
  // like splinters falling one by one.
  for (double note : {96.0, 101.0, 103.0, 108.0})
    out.mix(Instruments::tone(Waveform::Sine, Instruments::midiToHz(note), 0.08, kChime),
            static_cast<size_t>((note - 96) * 0.01 * kSampleRate), 0.35f, false);
  return out;
}

SampleBuffer enemyHurt(double fromHz, double toHz) {
  SampleBuffer out = Instruments::sweep(Waveform::SoftSquare, fromHz, toHz, 0.22, {0.003, 0.1, 0.5, 0.08});
  // Twice the frequency at both ends keeps this layer an octave above the first throughout the
  // sweep.
  out.mix(Instruments::sweep(Waveform::Sine, fromHz * 2, toHz * 2, 0.22, kBlip), 0, 0.4f, false);
  return out;
}

SampleBuffer fanfare(double root, Waveform wave) {
  SampleBuffer out = melody(wave, {root, root + 4, root + 7, root + 12}, 0.09, 0.12, kChime);
  // Each bass note lasts two steps of the tune (0.18 against 0.09), so the second enters together
  // with the third note of the chord.
  out.mix(melody(Waveform::Triangle, {root - 12, root - 5}, 0.18, 0.2, kChime), 0, 0.7f, false);
  return out;
}

SampleBuffer sawHit(NoiseSource& noise) {
  SampleBuffer out = Instruments::tone(Waveform::Saw, 220, 0.25, {0.001, 0.05, 0.6, 0.1}, 0.08);
  out.mix(Instruments::tone(Waveform::Square, 331, 0.2, kPunch, 0.05), 0, 0.5f, false);
  out.mix(Instruments::noise(noise, 0.1, 0.95, kPunch), 0, 0.5f, false);
  return out;
}

SampleBuffer bossRoar(NoiseSource& noise) {
  SampleBuffer out = Instruments::sweep(Waveform::Saw, 110, 55, 0.55, {0.04, 0.2, 0.7, 0.2});
  out.mix(Instruments::noise(noise, 0.5, 0.3, {0.05, 0.2, 0.6, 0.2}), 0, 0.7f, false);
  return out;
}

SampleBuffer raw(int id) {
  // Seeding from the id gives the same noise on each run, whichever thread makes the sound. Each
  // call has its own source, so threads share no state here; id 14 gets seed 110883.
  NoiseSource noise{static_cast<uint32_t>(id) * 7919u + 17u};
  switch (id) {
    case 6: return melody(Waveform::Square, {84}, 0.03, 0.03, kBlip);
    // Subtracting 7 turns ids 7 to 12 into coin steps 0 to 5.
    case 7: case 8: case 9: case 10: case 11: case 12: return coin(id - 7);
    case 13: return melody(Waveform::Square, {79, 83, 86, 91, 95}, 0.05, 0.06, kChime);
    case 14: return burst(noise);
    case 15: return melody(Waveform::Triangle, {67, 63, 60, 55}, 0.22, 0.2, {0.01, 0.1, 0.6, 0.3});
    case 16: return iceSmash(noise);
    case 17: return Instruments::sweep(Waveform::Square, 300, 900, 0.16, kBlip);
    case 18: return enemyHurt(420, 140);
    case 19: return enemyHurt(620, 260);
    case 20: return fanfare(72, Waveform::Square);
    case 21: return melody(Waveform::Sine, {88, 92, 95, 100}, 0.05, 0.08, kChime);
    case 22: return melody(Waveform::Square, {79, 91}, 0.1, 0.12, kChime);
    case 23: return fanfare(67, Waveform::Saw);
    case 24: return fanfare(74, Waveform::SoftSquare);
    case 25: return fanfare(70, Waveform::Square);
    case 26: return sawHit(noise);
    case 27: return bossRoar(noise);
    default: return {};
  }
}

}  // namespace

SampleBuffer EffectLibrary::make(int id) {
  SampleBuffer out = raw(id);
  // An id without a recipe gives an empty buffer, which is returned as it is, with no fade or
  // mastering.
  if (out.size() == 0) return out;
  // The fade comes first, so mastering works on the samples as they will be heard.
  out.fadeEdges(3);
  out.master(-14.0, -1.0);
  return out;
}

}  // namespace assetgen
