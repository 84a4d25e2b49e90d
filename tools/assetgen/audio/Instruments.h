#pragma once
// The synthesised instruments of the generated music and effects: tones with an
// envelope, pitch sweeps, and three drums. Noise comes from a seeded generator,
// so every sound is the same on every run.
#include <cstdint>

#include "tools/assetgen/audio/SampleBuffer.h"

namespace assetgen {

enum class Waveform { Sine, Triangle, Square, Saw, SoftSquare };

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.08;
  double sustain = 0.7;
  double release = 0.06;
};

// A deterministic white-noise source (xorshift).
struct NoiseSource {
  uint32_t state = 0x9e3779b9u;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

class Instruments {
 public:
  // A note of the given frequency held for seconds (plus the release).
  static SampleBuffer tone(Waveform wave, double frequency, double seconds, const Envelope& envelope,
                           double vibratoDepth = 0);
  // A tone whose frequency glides from startHz to endHz over its length.
  static SampleBuffer sweep(Waveform wave, double startHz, double endHz, double seconds, const Envelope& envelope);
  // Noise through a one-pole low-pass (brightness 0..1), shaped by the envelope.
  static SampleBuffer noise(NoiseSource& source, double seconds, double brightness, const Envelope& envelope);
  static SampleBuffer kick();
  static SampleBuffer snare(NoiseSource& source);
  static SampleBuffer hat(NoiseSource& source, bool open);
  // The frequency of a MIDI note number (69 = A4 = 440 Hz).
  static double midiToHz(double note);
};

}  // namespace assetgen
