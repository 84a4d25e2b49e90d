/*
 * Mixes buffers, measures their level in decibels and shapes the finished sound. master() relies
 * on rmsDb() for its gain, so it belongs after the last mix().
 */
#include "tools/assetgen/audio/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The floor makes silence -180 dB instead of minus infinity, so master() gets a finite gain and
// zeros stay zero.
double toDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace

void SampleBuffer::mix(const SampleBuffer& source, size_t offset, float gain, bool wrap) {
  if (samples_.empty()) return;
  for (size_t i = 0; i < source.size(); ++i) {
    size_t at = offset + i;
    if (at >= samples_.size()) {
      if (!wrap) return;
      // A remainder, not one subtraction, because a source may be longer than the whole buffer.
      at %= samples_.size();
    }
    samples_[at] += source[i] * gain;
  }
}

double SampleBuffer::rmsDb() const {
  double sum = 0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return toDb(std::sqrt(sum / std::max<size_t>(samples_.size(), 1)));
}

double SampleBuffer::peakDb() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return toDb(peak);
}

void SampleBuffer::master(double rmsDbTarget, double peakDbLimit) {
  double gain = fromDb(rmsDbTarget - rmsDb());
  double ceiling = fromDb(peakDbLimit);
  // Soft knee: linear up to half the ceiling, then a tanh curve that never passes it.
  double knee = ceiling * 0.5;
  for (float& s : samples_) {
    double v = s * gain;
    double magnitude = std::fabs(v);
    // With a limit of -1.5 dB the ceiling is about 0.841 and the knee 0.421, so 1.0 becomes about
    // 0.791. Squeezed peaks can leave the RMS below its target.
    if (magnitude > knee) magnitude = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
    s = static_cast<float>(std::copysign(magnitude, v));
  }
}

void SampleBuffer::fadeEdges(double milliseconds) {
  // At most half the buffer, so the two fades don't overlap.
  size_t length = std::min(samples_.size() / 2, static_cast<size_t>(milliseconds * kSampleRate / 1000.0));
  for (size_t i = 0; i < length; ++i) {
    float ramp = static_cast<float>(i) / static_cast<float>(length);
    samples_[i] *= ramp;
    samples_[samples_.size() - 1 - i] *= ramp;
  }
}

}  // namespace assetgen
