#pragma once
// A call-back pair: a target object and one of its member functions, called with
// the sender node and a data pointer. The target is held weakly, so calling a
// call-back whose target has been destroyed does nothing.
#include <functional>

#include "engine/core/RefCounted.h"
#include "engine/core/WeakRef.h"

namespace stage {

class Node;

class Callback {
 public:
  Callback() = default;
  template <class T>
  Callback(T* target, void (T::*method)(Node* sender, void* data)) : target_(target) {
    if (target) invoke_ = [method](RefCounted* t, Node* s, void* d) { (static_cast<T*>(t)->*method)(s, d); };
  }

  // Calls the member function when the target is still alive; otherwise nothing.
  void operator()(Node* sender, void* data = nullptr) const {
    if (RefCounted* t = target_.get()) invoke_(t, sender, data);
  }
  // True when a target was set and is still alive.
  explicit operator bool() const { return invoke_ && target_.get(); }
  RefCounted* target() const { return target_.get(); }

 private:
  WeakRef<RefCounted> target_;
  std::function<void(RefCounted*, Node*, void*)> invoke_;
};

}  // namespace stage
