#pragma once
// A mono buffer of float samples at kSampleRate, with mixing and the mastering
// steps every generated sound goes through.
#include <cstddef>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

class SampleBuffer {
 public:
  SampleBuffer() = default;
  explicit SampleBuffer(size_t length) : samples_(length, 0.0f) {}
  static SampleBuffer ofSeconds(double seconds) { return SampleBuffer(static_cast<size_t>(seconds * kSampleRate)); }

  size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  const std::vector<float>& samples() const { return samples_; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }

  // Adds source * gain starting at offset; what runs past the end wraps to the
  // start when wrap is set (so a loop's ringing tail flows into its beginning),
  // and is dropped otherwise.
  void mix(const SampleBuffer& source, size_t offset, float gain, bool wrap);
  // Scales to the given RMS level (dBFS), then limits peaks softly to peakDb.
  void master(double rmsDb, double peakDb);
  double rmsDb() const;
  double peakDb() const;
  // Fades the first and last milliseconds to avoid clicks in one-shot effects.
  void fadeEdges(double milliseconds);

 private:
  std::vector<float> samples_;
};

}  // namespace assetgen
