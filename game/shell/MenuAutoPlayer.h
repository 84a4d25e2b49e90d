#pragma once
// The bot of the main menu, for soak runs and demos: it plays run after run as
// a person would between runs. On the menu it unlocks the next role when the
// gold allows, else upgrades the current role when it can, else visits the shop
// once (buying the cheapest prop it can afford, ShopAutoPlayer), then presses start;
// in the stamina shop it takes 120 stamina and closes it; other pages it
// closes; on the finish page it restarts, and after every other run goes back
// to the menu first. It acts at most every kActFrames frames so that pages
// finish moving in. The runs themselves are played by AutoPlayer. A node added
// under the menu; it steps itself while it is on stage.
#include "engine/scene/Node.h"

class BasPageWidget;
class EntryLayer;
class GameFinishPage;

class MenuAutoPlayer : public stage::Node {
 public:
  static constexpr int kActFrames = 45;

  // Queued for releaseLater().
  static MenuAutoPlayer* create(EntryLayer* menu);
  const char* className() const override { return "MenuAutoPlayer"; }

  void onEnter() override;
  void update(float dt) override;
  // Runs the bot has left through the finish page.
  int getFinishedRuns() const { return finishedRuns; }

 private:
  explicit MenuAutoPlayer(EntryLayer* menu) : menu(menu) {}
  // One decision; false when there was nothing to do (the bot then waits for the next frame).
  bool act();
  bool actOnPage(BasPageWidget* page);
  bool actOnFinishPage(GameFinishPage* page);
  bool actOnMenu();
  // The first locked role the gold can unlock, or 0.
  static int affordableLockedRole();
  static bool canUpgrade(int role);

  EntryLayer* menu;
  int waitFrames = kActFrames;
  int finishedRuns = 0;
  // The shop was visited since the last run.
  bool shopVisited = false;
};
