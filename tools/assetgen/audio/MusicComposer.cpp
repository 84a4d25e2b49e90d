/*
 * Builds a track by mixing short rendered notes into one buffer of fixed length. arrange() lays
 * pad, bass, drums and bridge arpeggio bar by bar, then the melody over the whole track, and
 * masters the sum last. Positions come from a sixteenth-note grid, and each mix wraps at the end
 * of the buffer. Drum noise and melody choices use separate generators, so changing the drums
 * leaves the melody as it was.
 */
#include "tools/assetgen/audio/MusicComposer.h"

#include <vector>

namespace assetgen {
namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kStepsPerBar = 16;

// Places notes of one track on its sixteenth-note grid.
class Arranger {
 public:
  // The buffer length is the exact loop length: 16 bars at 128 bpm are 256 steps of 0.1171875 s,
  // or 30 s. stepSeconds_ must stay declared before the members that follow the grid. Adding 1
  // keeps seed 0 from giving state 0, which xorshift can't leave.
  explicit Arranger(const TrackDef& def)
      : def_(def),
        stepSeconds_(60.0 / def.bpm / 4.0),
        out_(static_cast<size_t>(def.bars * kStepsPerBar * (60.0 / def.bpm / 4.0) * kSampleRate)),
        random_{def.seed * 2654435761u + 1} {}

  SampleBuffer arrange() {
    for (int bar = 0; bar < def_.bars; ++bar) {
      int degree = def_.progression[bar % 4];
      addPad(bar, degree);
      addBass(bar, degree);
      addDrums(bar);
      if (isBridge(bar)) addArpeggio(bar, degree);
    }
    addMelody();
    // Mastering comes after every mix, since its gain depends on the level of the finished sum.
    // arrange() adds to out_, so an Arranger serves for one call.
    out_.master(-15.0, -1.5);
    return out_;
  }

 private:
  // The MIDI note of a scale degree (any integer; octaves wrap).
  int noteOf(int degree, int octaveShift = 0) const {
    const int* scale = def_.minor ? kMinor : kMajor;
    // Division truncates towards zero, so negative degrees are shifted by 6 to round down. Degree
    // -1 gives octave -1 and index 6: in C major from 60 that is 60 + 11 - 12 = 59.
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int index = degree - octave * 7;
    return def_.rootNote + scale[index] + 12 * (octave + octaveShift);
  }
  size_t at(int bar, int step) const {
    // Computed from the start of the track, so rounding to whole samples doesn't add up from step
    // to step.
    return static_cast<size_t>((bar * kStepsPerBar + step) * stepSeconds_ * kSampleRate);
  }
  // The last four bars of each twelve: 8 to 11, then 20 to 23.
  bool isBridge(int bar) const { return (bar / 4) % 3 == 2; }
  // next() can round up to exactly 1, which would give n; the remainder brings that back to 0.
  int randomInt(int n) { return static_cast<int>((random_.next() + 1.0f) * 0.5f * n) % n; }

  void addPad(int bar, int degree) {
    Envelope soft{0.15, 0.3, 0.8, 0.4};
    for (int voice : {0, 2, 4}) {
      double hz = Instruments::midiToHz(noteOf(degree + voice, -1));
      out_.mix(Instruments::tone(Waveform::Triangle, hz, stepSeconds_ * kStepsPerBar, soft, 0.003), at(bar, 0),
               0.10f, true);
    }
  }

  void addBass(int bar, int degree) {
    static constexpr int kPattern[8] = {0, 0, 7, 0, 0, 7, 0, 5};  // semitone offsets per eighth
    Envelope pluck{0.004, 0.12, 0.5, 0.05};
    int root = noteOf(degree, -2);
    for (int eighth = 0; eighth < 8; ++eighth) {
      // These offsets are semitones added to the note, not scale degrees, so 7 is a perfect fifth
      // in major and minor alike.
      double hz = Instruments::midiToHz(root + kPattern[eighth]);
      out_.mix(Instruments::tone(def_.bass, hz, stepSeconds_ * 1.6, pluck), at(bar, eighth * 2), 0.32f, true);
    }
  }

  void addDrums(int bar) {
    // The kick uses no noise and can be rendered once; snares and hats are rendered per hit, so
    // each gets fresh noise.
    static const SampleBuffer kick = Instruments::kick();
    for (int step = 0; step < kStepsPerBar; ++step) {
      bool kickHit = step == 0 || (!def_.halfTimeDrums && step == 8) || step == 10;
      bool snareHit = def_.halfTimeDrums ? step == 8 : (step == 4 || step == 12);
      if (kickHit) out_.mix(kick, at(bar, step), 0.9f, true);
      if (snareHit) out_.mix(Instruments::snare(noise_), at(bar, step), 0.45f, true);
      if (step % 2 == 0) out_.mix(Instruments::hat(noise_, step % 8 == 6), at(bar, step), 0.12f, true);
    }
  }

  void addArpeggio(int bar, int degree) {
    Envelope blip{0.002, 0.05, 0.3, 0.03};
    static constexpr int kOrder[4] = {0, 2, 4, 7};
    for (int step = 0; step < kStepsPerBar; ++step) {
      double hz = Instruments::midiToHz(noteOf(degree + kOrder[step % 4], 1));
      out_.mix(Instruments::tone(Waveform::Square, hz, stepSeconds_ * 0.6, blip), at(bar, step), 0.05f, true);
    }
  }

  // A two-bar motif (rhythm and contour) repeated with variations over the track.
  struct MotifNote {
    int step;
    int length;
    int degreeOffset;
  };

  std::vector<MotifNote> makeMotif() {
    static constexpr int kRhythms[3][8] = {{0, 4, 6, 8, 12, 16, 20, 24},
                                           {0, 2, 4, 8, 10, 12, 16, 24},
                                           {0, 3, 6, 8, 12, 14, 16, 20}};
    const int* rhythm = kRhythms[randomInt(3)];
    std::vector<MotifNote> motif;
    int contour = 0;
    for (int i = 0; i < 8; ++i) {
      // Each note lasts until the next one starts, and the last until step 32, the end of the two
      // bars. The first rhythm gives lengths 4, 2, 2, 4, 4, 4, 4, 8.
      int next = i + 1 < 8 ? rhythm[i + 1] : 32;
      // A random walk of -2 to 2 scale degrees per note, so the line moves in small intervals.
      contour += randomInt(5) - 2;
      motif.push_back({rhythm[i], next - rhythm[i], contour});
    }
    return motif;
  }

  void addMelody() {
    std::vector<MotifNote> motif = makeMotif();
    std::vector<MotifNote> answer = makeMotif();
    Envelope lead{0.01, 0.1, 0.6, 0.08};
    for (int phrase = 0; phrase * 2 < def_.bars; ++phrase) {
      const std::vector<MotifNote>& notes = phrase % 2 == 0 ? motif : answer;
      int bar = phrase * 2;
      if (isBridge(bar)) continue;  // the arpeggio carries the bridge
      for (const MotifNote& note : notes) {
        int noteBar = bar + note.step / kStepsPerBar;
        // With an odd number of bars the last phrase is cut after its first bar. Steps ascend, so
        // the later notes lie outside too.
        if (noteBar >= def_.bars) break;
        // The chord is looked up for the bar the note falls in, so the motif moves with the
        // harmony in its second bar.
        int chord = def_.progression[noteBar % 4];
        int degree = chord + 7 + note.degreeOffset;
        double hz = Instruments::midiToHz(noteOf(degree));
        double seconds = note.length * stepSeconds_ * 0.85;
        out_.mix(Instruments::tone(def_.lead, hz, seconds, lead, 0.006), at(noteBar, note.step % kStepsPerBar),
                 0.16f, true);
      }
    }
  }

  const TrackDef& def_;
  double stepSeconds_;
  SampleBuffer out_;
  NoiseSource noise_;
  NoiseSource random_;
};

}  // namespace

SampleBuffer MusicComposer::compose(const TrackDef& def) { return Arranger(def).arrange(); }

}  // namespace assetgen
