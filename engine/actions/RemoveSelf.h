#pragma once
// Takes the target out of its parent; with cleanup (the default) its actions and
// timers stop too, this one included. The runner keeps the node alive until its
// actions' step is over.
#include "engine/actions/InstantAction.h"

namespace stage {

class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override { return create(cleanup_); }

 protected:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  void execute() override;

 private:
  bool cleanup_;
};

}  // namespace stage
