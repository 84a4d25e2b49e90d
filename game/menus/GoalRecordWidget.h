#pragma once
// The goals page: twelve goals on the run statistics, each with a reward button
// while its condition holds. Drawing pays 800 + 200 n gold, saves, hides the
// button and clears the counter the goal is measured on (which resets every
// goal on that counter).
#include "game/menus/BasRecordWidget.h"

class GoalRecordWidget : public BasRecordWidget {
 public:
  explicit GoalRecordWidget(uilib::BasWidget* host);
  const char* className() const override { return "GoalRecordWidget"; }

  // Goal n's reward button (1 to 12), or null when its condition does not hold.
  uilib::BasButton* getDrawButton(int goal) const;
  void onDrawClicked(stage::Node* sender, void* data);
};
