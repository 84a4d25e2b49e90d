#pragma once
// Encodes a mono sample buffer as an Ogg Vorbis file in memory. The stream
// serial number is fixed, so the same samples give the same bytes every run.
#include <string>

#include "tools/assetgen/audio/SampleBuffer.h"

namespace assetgen {

class VorbisWriter {
 public:
  // The encoded file, or an empty string (after a log line) when encoding fails.
  static std::string encode(const SampleBuffer& buffer, float quality = 0.4f);
};

}  // namespace assetgen
