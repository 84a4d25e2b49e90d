#pragma once
// The first gift pack of the shop's buy page: 20000 gold, one revive, two
// ironskin and three twojump props.
#include "game/progress/BasGiftWidget.h"

class FirstChongWidget : public BasGiftWidget {
 public:
  explicit FirstChongWidget(uilib::BasWidget* host)
      : BasGiftWidget(host, {"quenz/shop/gift1.png", 20000, {{512, 1}, {256, 2}, {8, 3}}}) {}
  const char* className() const override { return "FirstChongWidget"; }
};
