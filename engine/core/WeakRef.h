#pragma once
// A non-owning reference to a RefCounted object that knows when it is gone.
// get() returns null once the object has been destroyed; listener lists use it
// to skip destroyed targets.
#include <memory>

#include "engine/core/RefCounted.h"

namespace stage {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) { reset(object); }  // NOLINT: implicit by design, like a pointer

  void reset(T* object) {
    object_ = object;
    alive_ = object ? object->aliveFlag() : nullptr;
  }
  // The object, or null when it was never set or has been destroyed.
  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  bool expired() const { return get() == nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace stage
