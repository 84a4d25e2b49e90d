/*
 * Objects delete themselves on their last release and clear the flag that weak references share.
 * Deferred releases wait in one process-wide list until drain().
 */
#include "engine/core/RefCounted.h"

#include <cassert>
#include <vector>

namespace stage {
namespace {

std::vector<RefCounted*>& pending() {
  static std::vector<RefCounted*> objects;
  return objects;
}

}  // namespace

RefCounted::RefCounted() {
  static uint64_t made = 0;
  serial_ = ++made;
}

RefCounted::~RefCounted() {
  if (alive_) *alive_ = false;
}

void RefCounted::retain() {
  assert(refCount_ > 0);
  ++refCount_;
}

void RefCounted::release() {
  assert(refCount_ > 0);
  if (--refCount_ == 0) delete this;
}

RefCounted* RefCounted::releaseLater() {
  ReleasePool::add(this);
  return this;
}

const std::shared_ptr<bool>& RefCounted::aliveFlag() const {
  // Made on first request, so an object without weak references never allocates a flag.
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void ReleasePool::add(RefCounted* object) { pending().push_back(object); }

void ReleasePool::drain() {
  std::vector<RefCounted*> batch;
  // Emptying the list first lets destructors queue more objects without changing the vector being
  // walked.
  batch.swap(pending());
  for (RefCounted* object : batch) object->release();
}

size_t ReleasePool::pendingCount() { return pending().size(); }

}  // namespace stage
