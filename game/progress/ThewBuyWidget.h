#pragma once
// The stamina shop: two offers, 120 stamina or unlimited stamina, granted at a
// touch (there is no payment), in the frame the menu's pages share. The opener
// lays its host out, which moves the shop in from above; closing (its close
// button or Esc) moves it out, saves the progress when an offer was taken,
// removes the shop and tells the out listener.
#include "game/menus/BasPageWidget.h"

namespace stage {
class BitmapLabel;
}

class ThewBuyWidget : public BasPageWidget {
 public:
  explicit ThewBuyWidget(uilib::BasWidget* host);
  const char* className() const override { return "ThewBuyWidget"; }

  // Takes offer 1 (120 stamina) or 2 (unlimited stamina).
  void takeOffer(int index);
  bool isChanged() const { return changed; }
  // The 703 x 510 content area holding the offers.
  uilib::BasWidget* getContent() const { return panel; }
  void layoutCompleted() override;

 protected:
  void pageClosed() override;

 private:
  void initItemPage();
  void addMaxThewPicture(const char* image);
  uilib::BasWidget* addOffer(const char* name, const char* image, float horizontal, int index);
  void onBuyItemClicked(stage::Node* sender, void* data);

  bool changed = false;
  uilib::BasWidget* offer120 = nullptr;
  uilib::BasWidget* offerMax = nullptr;
  stage::BitmapLabel* thewLabel = nullptr;
  stage::Node* layoutShade = nullptr;
};
