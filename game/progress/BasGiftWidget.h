#pragma once
// What the three gift packs share: a modal widget filling its host, its pack
// picture centred and scaled to the host, a buy button that grants the pack's
// goods and saves at once, and a touch anywhere else on the widget (or Esc)
// that closes it. It scales in from nothing; it has no exit action.
#include <string>
#include <utility>
#include <vector>

#include "game/menus/BasPageWidget.h"

// A pack's picture and goods: gold, then (prop type, count) pairs in order.
struct GiftDef {
  std::string picture;
  int gold = 0;
  std::vector<std::pair<int, int>> props;
};

class BasGiftWidget : public BasPageWidget {
 public:
  const char* className() const override { return "BasGiftWidget"; }
  uilib::BasButton* getBuyButton() const { return buyButton; }
  uilib::BasWidget* getPicture() const { return picture; }

  // Grants the goods, saves, then closes.
  void onBuyClicked(stage::Node* sender, void* data);
  // Closes the pack.
  void onBgClicked(stage::Node* sender, void* data);

 protected:
  BasGiftWidget(uilib::BasWidget* host, GiftDef gift);
  // What taking the pack does besides granting its goods.
  virtual void packTaken() {}

  uilib::BasWidget* picture = nullptr;
  uilib::BasButton* buyButton = nullptr;

 private:
  GiftDef goods;
};
