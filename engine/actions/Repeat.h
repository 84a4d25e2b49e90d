#pragma once
// Runs an action a given number of times in a row; its duration is that many
// times the action's. Each lap restarts the action from the state the previous
// lap left (so a repeated MoveBy keeps going), and time left over at the end of a
// lap flows into the next one within the same step.
#include "engine/actions/IntervalAction.h"
#include "engine/core/Ref.h"

namespace stage {

class Repeat : public IntervalAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override;
  // The reversed action repeated as often; null when it has no reverse.
  Repeat* reverse() const override;

 protected:
  Repeat(FiniteTimeAction* action, unsigned times);

 private:
  bool lapEnds(float time, float t) const;
  void startLapIfNeeded();
  void finishLap();

  Ref<FiniteTimeAction> action_;
  unsigned times_;
  unsigned lapsDone_ = 0;
  bool lapRunning_ = false;
};

}  // namespace stage
