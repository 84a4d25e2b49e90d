#pragma once
// A reusable, configured movement for a list of touch nodes (an entrance or an
// exit): each node moves or scales in `duration`, the nodes one `interval` after
// another from `startDelay` on, along the easing curve `ease`; when the last node
// has arrived the finish call-back is called with the node given to setFinishCB.
// The fields are public: screens set them after taking the action from
// UiNodeActionFactory.
//
// Easing curves (`ease`; any other value: no easing; 0 to 3 use `rate`):
//   0 none (linear)   1 in (power rate)   2 out (power 1 / rate)   3 in-out (power rate)
//   4-6 exponential in, out, in-out       7-9 sine in, out, in-out
//   10 none           11-13 elastic in, out, in-out (period 0.3)
//   14 none           15-17 bounce in, out, in-out   18-20 back in, out, in-out
//
// Lifetime: created with new, the creator's reference queued for release after
// the frame; a widget keeps its actions in stage::Ref fields.
#include <optional>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Node.h"

namespace stage {
class FiniteTimeAction;
class IntervalAction;
}  // namespace stage

namespace uilib {

class TouchNode;

class BasNodeAction : public stage::Node {
 public:
  // The tag of every step a move action runs, so a new entrance or exit of a
  // node replaces the one still running on it.
  static constexpr int kStepTag = 0x7e57;

  BasNodeAction();
  const char* className() const override { return "BasNodeAction"; }

  // Calls the finish call-back, if set, with the node given to setFinishCB.
  virtual void finished();
  // Runs the movement on nodes, in list order, each replacing the movement of
  // this kind of action still running on it. Kinds without a movement place the
  // nodes at once (or leave them) and never call finished().
  virtual void doAction(const std::vector<TouchNode*>& nodes);

  template <class T>
  void setFinishCB(T* target, void (T::*selector)(stage::Node*, void*), stage::Node* node) {
    finishCB = stage::Callback(target, selector);
    finishNode.reset(node);
  }
  // The engine curve for `ease`, or none for the values without a curve.
  static std::optional<stage::Easing> easingFor(int ease);
  // step wrapped in the curve for `ease` (rate for curves 0 to 3), or step itself.
  stage::IntervalAction* createEaseAction(stage::IntervalAction* step) const;

  float interval = 0.05f;
  int ease = 0;
  int inKind = 0;
  int outKind = 0;
  float duration = 0.5f;
  float rate = 1.0f;
  float startDelay = 0;

 protected:
  // The parent's size for node: its uilib parent's layout size, else its engine
  // parent's content size, else the window size.
  static stage::Size parentSizeOf(TouchNode* node);
  // The point just outside the parent that move kinds 0 to 5 come from or go to:
  // 0 right, 1 left (half the node's width out), 2 left at odd list positions
  // and right at even ones (its whole width out), 3 top, 4 bottom, 5 top at odd
  // positions and bottom at even ones (verticalShare of its height out). False
  // for the other kinds.
  static bool pointOutside(int kind, TouchNode* node, bool odd, float verticalShare, stage::Vec2& point);
  // Puts node at its start and answers its movement, or null for no movement.
  // position counts the nodes of the list from 0.
  virtual stage::FiniteTimeAction* buildMovement(TouchNode* node, size_t position) = 0;
  // Runs delay, movement and, for the last node, finished(), eased, on node.
  void runStep(TouchNode* node, float delay, stage::FiniteTimeAction* movement, bool last);

 private:
  void onLastArrived(stage::Node* sender, void* data);

  stage::Callback finishCB;
  stage::WeakRef<stage::Node> finishNode;
};

}  // namespace uilib
