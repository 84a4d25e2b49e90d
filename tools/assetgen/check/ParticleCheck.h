#pragma once
// Checks the particle file through the engine's particle cache: it parses, has a
// texture, emits something and ends by itself (a positive duration).
#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class ParticleCheck {
 public:
  explicit ParticleCheck(CheckReport& report) : report_(report) {}

  void particles();

 private:
  CheckReport& report_;
};

}  // namespace assetgen
