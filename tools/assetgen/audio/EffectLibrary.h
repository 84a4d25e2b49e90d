#pragma once
// The short sound effects of the game, by sound id (6 to 27).
#include "tools/assetgen/audio/SampleBuffer.h"

namespace assetgen {

class EffectLibrary {
 public:
  static constexpr int kFirstId = 6;
  static constexpr int kLastId = 27;
  // The mastered effect for id; an empty buffer for an id outside the range.
  static SampleBuffer make(int id);
};

}  // namespace assetgen
