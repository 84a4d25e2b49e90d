#pragma once
// The ghost of the best run: a translucent hero of the same role that runs
// where the best kept run's hero ran at the same run frame, in the same scene
// (it hides while the runs are in different scenes or the best one had ended).
// Added to the board's role batch, so it scrolls with the map strip and holds
// still with the board's pause.
#include "engine/scene/Node.h"

class BasAnimSprite;
class RunReplay;

class GhostRole : public stage::Node {
 public:
  // Queued for releaseLater(); follows best (which must outlive it).
  static GhostRole* create(int roleIndex, const RunReplay* best);
  const char* className() const override { return "GhostRole"; }

  void onEnter() override;
  void update(float dt) override;

  // How much of the hero shows through.
  static constexpr int kOpacity = 110;

 private:
  GhostRole() = default;

  const RunReplay* best_ = nullptr;
  BasAnimSprite* look_ = nullptr;
};
