/*
 * Synthesises sounds sample by sample: a waveform is read at a running phase and scaled by an
 * envelope. tone() and sweep() differ in the frequency function they hand to the shared render()
 * loop, while noise() filters values drawn from the caller's NoiseSource. The drums are built from
 * these pieces. Drawing noise advances that source, so the order of snare() and hat() calls shapes
 * what each one sounds like.
 */
#include "tools/assetgen/audio/Instruments.h"

#include <cmath>

namespace assetgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double envelopeAt(const Envelope& e, double t, double held) {
  if (t < e.attack) return t / e.attack;
  if (t < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
  if (t < held) return e.sustain;
  double level = held < e.attack + e.decay ? 1.0 - (1.0 - e.sustain) * std::fmin(1.0, (held - e.attack) / e.decay)
                                            : e.sustain;
  // The release falls in a straight line from the level reached: with sustain 0.7, release 0.06
  // and held 1.0, t = 1.03 gives 0.7 * 0.5 = 0.35.
  double fall = (t - held) / e.release;
  return fall >= 1.0 ? 0.0 : level * (1.0 - fall);
}

// The band-limiting correction around a step of the waveform at phase 0
// (polyBLEP), which keeps square and saw waves from aliasing into hiss.
double blep(double p, double increment) {
  if (p < increment) {
    double t = p / increment;
    return t + t - t * t - 1.0;
  }
  if (p > 1.0 - increment) {
    double t = (p - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double oscillator(Waveform wave, double phase, double increment) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return std::sin(kTwoPi * p);
    case Waveform::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Waveform::Square: {
      double half = p + 0.5 - std::floor(p + 0.5);
      // A square has two steps per cycle, up at phase 0 and down at 0.5. The second correction
      // therefore uses the phase shifted by half a cycle and the opposite sign.
      return (p < 0.5 ? 1.0 : -1.0) + blep(p, increment) - blep(half, increment);
    }
    case Waveform::Saw: return 2 * p - 1 - blep(p, increment);
    case Waveform::SoftSquare: return std::tanh(3.0 * std::sin(kTwoPi * p)) * 0.8;
  }
  return 0;
}

// Renders an oscillator whose frequency is given per sample by hzAt(t).
template <class HzAt>
SampleBuffer render(Waveform wave, double seconds, const Envelope& envelope, HzAt hzAt) {
  // The release is added to the held time, so the buffer has room for the whole fade.
  SampleBuffer out = SampleBuffer::ofSeconds(seconds + envelope.release);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double increment = hzAt(t) / kSampleRate;
    out[i] = static_cast<float>(oscillator(wave, phase, increment) * envelopeAt(envelope, t, seconds));
    // Summing increments keeps the waveform continuous while the pitch changes; computing the
    // phase as frequency * t would make it jump under vibrato or a sweep.
    phase += increment;
  }
  return out;
}

}  // namespace

double Instruments::midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

SampleBuffer Instruments::tone(Waveform wave, double frequency, double seconds, const Envelope& envelope,
                               double vibratoDepth) {
  return render(wave, seconds, envelope, [&](double t) {
    double vibrato = t > 0.12 ? vibratoDepth * std::sin(kTwoPi * 5.5 * t) : 0.0;
    return frequency * (1.0 + vibrato);
  });
}

SampleBuffer Instruments::sweep(Waveform wave, double startHz, double endHz, double seconds,
                                const Envelope& envelope) {
  return render(wave, seconds, envelope, [&](double t) {
    // Capped at 1 so the pitch stays at endHz during the release. The glide is even in pitch, not
    // in hertz: 150 to 45 Hz passes about 82 Hz halfway. Both frequencies must be above zero.
    double k = std::fmin(t / seconds, 1.0);
    return startHz * std::pow(endHz / startHz, k);
  });
}

SampleBuffer Instruments::noise(NoiseSource& source, double seconds, double brightness, const Envelope& envelope) {
  SampleBuffer out = SampleBuffer::ofSeconds(seconds + envelope.release);
  float filtered = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // A brightness of 1 passes the noise unchanged; smaller values follow it more slowly and so
    // sound duller.
    filtered += static_cast<float>(brightness) * (source.next() - filtered);
    out[i] = static_cast<float>(filtered * envelopeAt(envelope, t, seconds));
  }
  return out;
}

SampleBuffer Instruments::kick() {
  SampleBuffer body = sweep(Waveform::Sine, 150, 45, 0.16, {0.002, 0.1, 0.3, 0.08});
  return body;
}

SampleBuffer Instruments::snare(NoiseSource& source) {
  SampleBuffer out = noise(source, 0.08, 0.6, {0.001, 0.05, 0.25, 0.09});
  out.mix(tone(Waveform::Triangle, 190, 0.05, {0.001, 0.04, 0.2, 0.04}), 0, 0.6f, false);
  return out;
}

SampleBuffer Instruments::hat(NoiseSource& source, bool open) {
  SampleBuffer out = noise(source, open ? 0.09 : 0.02, 0.95, {0.001, 0.015, 0.3, open ? 0.08 : 0.02});
  // A crude high-pass: subtract the running mean so the hat stays bright.
  float mean = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    mean += 0.2f * (out[i] - mean);
    out[i] -= mean;
  }
  return out;
}

}  // namespace assetgen
