#pragma once
// Base of every action. An action is started on a target node by ActionRunner,
// stepped once per logic step with the step time in seconds, and stopped when it
// is done or removed. Actions are reference counted; ActionRunner holds the ones
// it runs. clone() gives a fresh, unstarted copy; reverse() (where defined) gives
// the action that undoes this one, or null when there is none.
#include "engine/core/RefCounted.h"

namespace stage {

class Node;

class Action : public RefCounted {
 public:
  static constexpr int kInvalidTag = -1;

  // Called by ActionRunner when the action begins on target.
  virtual void startWithTarget(Node* target);
  // Called when the action ends or is removed; clears the target.
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  // A fresh copy that has not been started.
  virtual Action* clone() const = 0;
  // The undoing action, or null when this kind has none.
  virtual Action* reverse() const { return nullptr; }

  Node* target() const { return target_; }
  // The node the action was first started on (kept after stop()).
  Node* originalTarget() const { return originalTarget_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

}  // namespace stage
