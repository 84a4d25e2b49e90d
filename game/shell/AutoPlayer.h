#pragma once
// A small bot that plays a run as a person would: it taps to jump when the hero,
// running, comes near an obstacle ahead (an enemy or a rolling saw or fireball
// in the actors' batch), and taps a paused run to resume it. A node added under
// the board; it steps itself while it is on stage.
#include "engine/scene/Node.h"

class GameBoard;

class AutoPlayer : public stage::Node {
 public:
  // Distance ahead of the hero, in map points, at which the bot jumps.
  static constexpr float kLookAhead = 160;

  // Queued for releaseLater().
  static AutoPlayer* create(GameBoard* board);
  const char* className() const override { return "AutoPlayer"; }

  void onEnter() override;
  void update(float dt) override;
  // Whether an obstacle's left edge lies within kLookAhead ahead of the hero, below its top.
  bool isObstacleAhead() const;

 private:
  explicit AutoPlayer(GameBoard* board) : board(board) {}

  GameBoard* board;
};
