#pragma once
// Runs actions on nodes. Each target keeps its actions in the order they were
// added; update() steps every running action of every unpaused target once.
// Adding or removing actions (or whole targets) from inside an action's step or
// end call-back is safe: removals take effect at once, additions from the next
// update. The runner retains actions while they run and keeps a weak view of the
// target (a node removes its actions when it is cleaned up or destroyed).
#include <cstddef>
#include <memory>

namespace stage {

class Action;
class Node;

class ActionRunner {
 public:
  ActionRunner();
  ~ActionRunner();
  ActionRunner(const ActionRunner&) = delete;
  ActionRunner& operator=(const ActionRunner&) = delete;

  // The runner the director steps.
  static ActionRunner& shared();

  // Starts action on target; a paused target's action waits until it resumes.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  // The first running action of target with tag, or null.
  Action* getActionByTag(int tag, Node* target) const;
  size_t numberOfRunningActionsInTarget(Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(Node* target) const;
  // Steps every running action by dt seconds and drops the finished ones.
  void update(float dt);
  // Removes every action of every target.
  void clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stage
