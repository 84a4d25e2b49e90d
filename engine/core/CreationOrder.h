#pragma once
// Orders pointers to engine objects by when the objects were made, so that a
// set of them is walked in the same order in every run (address order changes
// from run to run with the allocator and address-space layout).
#include "engine/core/RefCounted.h"

namespace stage {

struct CreationOrder {
  bool operator()(const RefCounted* a, const RefCounted* b) const {
    return a->creationSerial() < b->creationSerial();
  }
};

}  // namespace stage
