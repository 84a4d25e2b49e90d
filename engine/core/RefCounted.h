#pragma once
// Intrusive reference count shared by every engine object.
// A new object starts with a count of one, owned by its creator. retain() and
// release() move the count; the object deletes itself when it reaches zero.
// releaseLater() queues one release that ReleasePool::drain() carries out after
// the current frame, so a freshly created object can be handed around and is
// freed unless somebody retained it by then. Single-threaded by design.
#include <cstdint>
#include <memory>

namespace stage {

class RefCounted {
 public:
  RefCounted();
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;
  virtual ~RefCounted();

  void retain();
  // Deletes the object when the count reaches zero.
  void release();
  // Queues one release for the end of the frame; returns this for chaining.
  RefCounted* releaseLater();
  int32_t refCount() const { return refCount_; }

  // The flag shared with weak references; false once the object is destroyed.
  const std::shared_ptr<bool>& aliveFlag() const;
  // Counts objects in the order they were made, process-wide: an order that,
  // unlike addresses, is the same in every run of the same inputs.
  uint64_t creationSerial() const { return serial_; }

 private:
  // The count comes last, so that a derived class's first fields share its
  // cache line (they go into the tail padding).
  uint64_t serial_;
  mutable std::shared_ptr<bool> alive_;
  int32_t refCount_ = 1;
};

// Carries out the deferred releases queued by releaseLater(). Director::shutdown()
// drains it one last time before the program ends.
class ReleasePool {
 public:
  // Releases every object queued so far (objects queued while draining wait for the next drain).
  static void drain();
  static size_t pendingCount();
  static void add(RefCounted* object);
};

}  // namespace stage
