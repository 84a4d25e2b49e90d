#pragma once
// Calls a function once: either a Callback (target object and member function,
// called with the node the action runs on and a data pointer; nothing happens
// when the callback's target is gone) or a plain function of the node. The call
// may change the node tree and the actions of any node, this one's included.
#include <functional>

#include "engine/actions/InstantAction.h"
#include "engine/core/Callback.h"

namespace stage {

class CallFunc : public InstantAction {
 public:
  static CallFunc* create(Callback callback, void* data = nullptr);
  static CallFunc* create(std::function<void(Node*)> function);
  CallFunc* clone() const override;
  // Calling is its own undoing, so reversed sequences keep their call-backs.
  CallFunc* reverse() const override { return clone(); }

 protected:
  CallFunc(Callback callback, void* data, std::function<void(Node*)> function)
      : callback_(std::move(callback)), data_(data), function_(std::move(function)) {}
  void execute() override;

 private:
  Callback callback_;
  void* data_;
  std::function<void(Node*)> function_;
};

}  // namespace stage
