/*
 * Gives the big gift pack a close button that shares the base class's background-touch handler,
 * and flags the pack as taken in GateMgr.
 */
#include "game/progress/BigGiftWidget.h"

#include "game/progress/GateMgr.h"
#include "game/ui/BasButton.h"

using uilib::AnchorType;

BigGiftWidget::BigGiftWidget(uilib::BasWidget* pageHost)
    : BasGiftWidget(pageHost, {"quenz/shop/biggift.png", 160000, {{512, 8}, {256, 8}, {8, 8}, {64, 8}, {32, 8}, {128, 8}}}) {
  auto* close = new uilib::BasButton();
  close->setButtonInfo("", "fonts/uifontbig.fnt", "unchecked", {30, 30}, stage::Color::white());
  picture->addChild(close, 2);
  close->setName("close");
  close->setRight("parent", AnchorType::Right);
  close->setTop("parent", AnchorType::Top);
  close->setClickCB(static_cast<BasGiftWidget*>(this), &BasGiftWidget::onBgClicked);
}

// The flag is held in memory until saveUserInfo() writes it under "biggift".
void BigGiftWidget::packTaken() { GateMgr::getInstance()->setBigGift(); }
