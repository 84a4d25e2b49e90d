#pragma once
// Composes a looping music track in code: a chord progression with a pad, a bass
// line, drums and a melody built from a seeded motif. The track is a whole number
// of bars and its ringing tail wraps into its start, so it loops without a seam.
#include <array>
#include <cstdint>

#include "tools/assetgen/audio/Instruments.h"
#include "tools/assetgen/audio/SampleBuffer.h"

namespace assetgen {

struct TrackDef {
  int rootNote = 60;  // MIDI note of the key's tonic
  bool minor = false;
  double bpm = 128;
  int bars = 16;
  std::array<int, 4> progression{0, 4, 5, 3};  // scale degrees, one chord per bar
  uint32_t seed = 1;
  Waveform lead = Waveform::Square;
  Waveform bass = Waveform::Triangle;
  bool halfTimeDrums = false;
};

class MusicComposer {
 public:
  // The mastered track (RMS about -15 dBFS, peaks below -1.5 dBFS).
  static SampleBuffer compose(const TrackDef& def);
};

}  // namespace assetgen
