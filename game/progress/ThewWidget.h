#pragma once
// The stamina gauge of the main menu: five pips on the item background, one pip
// per 24 stamina begun (none at 0), all five for unlimited stamina. It follows
// every stamina change GateMgr announces while it exists.
#include <vector>

#include "game/ui/BasWidget.h"

class ThewWidget : public uilib::BasWidget {
 public:
  static constexpr int kPipCount = 5;
  static constexpr int kThewPerPip = 24;

  // Joins parent and shows the current stamina.
  explicit ThewWidget(uilib::BasWidget* parent);
  const char* className() const override { return "ThewWidget"; }

  // The pips shown for a stamina value (GateMgr::kMaxThew for unlimited).
  static int shownPips(int thew);
  int getShownPips() const;

 private:
  void addPips();
  void showThew(int thew);
  void onThewChangedListener(stage::Node* sender, void* data);

  std::vector<uilib::BasWidget*> pips;
};
