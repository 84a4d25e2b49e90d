/*
 * Shows a gift's picture scaled to the page's frame, with a buy button in its lower right corner.
 * A click on the page and a click on the button both end in closePage(), but the button first
 * hands the gold and props to GateMgr, calls packTaken() and saves.
 */
#include "game/progress/BasGiftWidget.h"

#include <algorithm>

#include "engine/content/Sprites.h"
#include "game/progress/GateMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/UiNodeActionFactory.h"

using uilib::AnchorType;

BasGiftWidget::BasGiftWidget(uilib::BasWidget* pageHost, GiftDef gift) : BasPageWidget(pageHost), goods(std::move(gift)) {
  setCanTouch(true);
  setClickCB(this, &BasGiftWidget::onBgClicked);
  // Reads from goods because gift has been moved from by now.
  stage::Sprite* art = stage::Sprites::create(goods.picture);
  // Without a picture a 400 by 240 box stands in, so the buy button still has a parent to be
  // placed in.
  stage::Size size = art ? art->getContentSize() : stage::Size(400, 240);
  // Taking the smaller ratio for both axes keeps the proportions and lets an 800 by 480 picture
  // fit the frame both ways.
  float k = std::min(kFrameWidth / 800, kFrameHeight / 480);
  picture = addScaledBox(frame, "picture", size, {kFrameWidth, kFrameHeight}, k);
  if (art) {
    art->setAnchorPoint({0.5f, 0.5f});
    art->setPosition(size.width / 2, size.height / 2);
    picture->addChild(art);
  }
  buyButton = new uilib::BasButton();
  buyButton->setButtonInfo("", "fonts/uifontbig.fnt", "buybutton", {48, 30}, stage::Color::white());
  picture->addChild(buyButton, 1);
  buyButton->setName("buy");
  buyButton->setRight("parent", AnchorType::Right);
  buyButton->setBottom("parent", AnchorType::Bottom);
  buyButton->rightMargin = 12;
  buyButton->bottomMargin = 8;
  buyButton->setClickCB(this, &BasGiftWidget::onBuyClicked);
  moveInAction = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName("movein");
  moveInAction->ease = 16;
  moveInAction->inKind = 6;
  moveInAction->duration = 0.5f;
}

void BasGiftWidget::onBuyClicked(stage::Node*, void*) {
  // The page can still receive clicks while it leaves; without this check a second one would grant
  // the gift again.
  if (isClosing()) return;
  GateMgr* gate = GateMgr::getInstance();
  gate->buyGold(goods.gold, true);
  for (const auto& [type, count] : goods.props) gate->addItemNum(type, count);
  // Runs before the save, so progress it changes in GateMgr is saved along with the gift.
  packTaken();
  gate->saveUserInfo();
  onBgClicked(nullptr, nullptr);
}

void BasGiftWidget::onBgClicked(stage::Node*, void*) { closePage(); }
