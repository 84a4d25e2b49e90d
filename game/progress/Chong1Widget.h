#pragma once
// The second gift pack of the shop's buy page: 40000 gold, one eatgold, two
// magnet and three speed props.
#include "game/progress/BasGiftWidget.h"

class Chong1Widget : public BasGiftWidget {
 public:
  explicit Chong1Widget(uilib::BasWidget* host)
      : BasGiftWidget(host, {"quenz/shop/gift2.png", 40000, {{64, 1}, {4, 2}, {32, 3}}}) {}
  const char* className() const override { return "Chong1Widget"; }
};
