#pragma once
// Carries a Progressable target (a progress bar) from one percentage to another.
// A target that is not a Progressable is left alone, with one log line at the start.
#include "engine/actions/Tween.h"

namespace stage {

class Progressable;

class ProgressFromTo : public Tween<float> {
 public:
  static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
  ProgressFromTo* clone() const override;
  // Runs from the end percentage back to the start one.
  ProgressFromTo* reverse() const override;

 protected:
  ProgressFromTo(float duration, float fromPercent, float toPercent)
      : Tween(duration), from_(fromPercent), to_(toPercent) {}
  // The target as a Progressable, or null (logged) when it is not one.
  static Progressable* progressable(Node& target);
  float toPercent() const { return to_; }
  float startValue(Node& target) const override;
  float endValue(float) const override { return to_; }
  void apply(Node& target, float value) const override;

 private:
  float from_;
  float to_;
};

}  // namespace stage
