#pragma once
// The seven-day login reward: seven day tiles with today's mark pulsing red, and
// a draw button that gives today's reward (gold, or two ironskin on day 4 and
// two bigwheel on day 7), marks today as drawn and closes the page; the progress
// is saved once the page has left. The page cannot be left without drawing:
// closing it any other way (Esc, a bot) draws first, as the button does.
#include "game/menus/BasPageWidget.h"

class DailyWidget : public BasPageWidget {
 public:
  explicit DailyWidget(uilib::BasWidget* host);
  const char* className() const override { return "DailyWidget"; }

  uilib::BasButton* getDrawButton() const { return drawButton; }
  // Day d's tile (1 to 7), or null.
  uilib::TouchNode* getDayTile(int day) const;
  // The draw mark on day d's tile, or null.
  uilib::BasWidget* getDayMark(int day) const;
  // Draws first when today's reward has not been drawn.
  void closePage() override;
  // Gives today's reward and closes; once.
  void onDrawClicked(stage::Node* sender, void* data);

 private:
  void addDayTile(int day, float x, float y);
  void pageClosed() override;

  bool drawn = false;
  uilib::BasButton* drawButton = nullptr;
};
