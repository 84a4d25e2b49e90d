/*
 * Holds either a callback with its data pointer or a plain function; execute calls the function if
 * one is set and the callback otherwise, and clone copies all three.
 */
#include "engine/actions/CallFunc.h"

namespace stage {

CallFunc* CallFunc::create(Callback callback, void* data) {
  return autoreleased(new CallFunc(std::move(callback), data, {}));
}

CallFunc* CallFunc::create(std::function<void(Node*)> function) {
  return autoreleased(new CallFunc({}, nullptr, std::move(function)));
}

CallFunc* CallFunc::clone() const { return autoreleased(new CallFunc(callback_, data_, function_)); }

void CallFunc::execute() {
  if (function_) {
    function_(target_);
  } else {
    callback_(target_, data_);
  }
}

}  // namespace stage
