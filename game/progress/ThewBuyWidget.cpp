/*
 * Shows the page that refills thew: two offers, or a single picture if thew is already at its
 * maximum. A click passes its button's tag to takeOffer, which changes GateMgr at once and updates
 * or removes the offers. Saving waits until the page closes, and happens only if an offer was
 * taken.
 */
#include "game/progress/ThewBuyWidget.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"

using uilib::AnchorType;

namespace {

const stage::Color kShade{128, 128, 128, 128};

}  // namespace

ThewBuyWidget::ThewBuyWidget(uilib::BasWidget* host) : BasPageWidget(host) {
  buildBackdrop();
  addCloseButton();
  buildSeatedRole("quenz/thew/thewtip.png");
  buildPanel();
  initItemPage();
  setStandardActions();
}

void ThewBuyWidget::initItemPage() {
  if (GateMgr::getInstance()->isMaxThew()) {
    addMaxThewPicture("quenz/thew/maxthew.png");
    return;
  }
  offer120 = addOffer("offer120", "quenz/thew/thewbuy1.png", 0.3f, 1);
  offerMax = addOffer("offerMax", "quenz/thew/thewbuy2.png", 0.7f, 2);
  thewLabel = stage::BitmapLabel::create(std::to_string(GateMgr::getInstance()->getCurrThew()), "fonts/uifontsmall.fnt");
  if (!thewLabel) return;
  thewLabel->setColor({255, 0, 0});
  stage::Size card = offer120->getContentSize();
  // Puts the number 77 percent across the card and 22 percent down from its top, as y grows
  // upwards.
  thewLabel->setPosition(card.width * 0.77f, card.height * (1 - 0.22f));
  offer120->addChild(thewLabel, 5);
}

void ThewBuyWidget::addMaxThewPicture(const char* image) {
  uilib::BasWidget* picture = addPicture(panel, image);
  picture->setName("maxThew");
  picture->setHorizontal("parent", 0.5f);
  picture->setVertical("parent", 0.6f);
}

uilib::BasWidget* ThewBuyWidget::addOffer(const char* name, const char* image, float horizontal, int index) {
  uilib::BasWidget* card = addPicture(panel, image);
  card->setName(name);
  card->setHorizontal("parent", horizontal);
  card->setVertical("parent", 0.55f);
  auto* buy = new uilib::BasButton();
  buy->setButtonInfo("", "fonts/uifontbig.fnt", "buybutton", {76, 48}, stage::Color::white());
  buy->tagValue = index;
  buy->setClickCB(this, &ThewBuyWidget::onBuyItemClicked);
  card->addChild(buy, 2);
  buy->setName("buyButton");
  buy->setHorizontal("parent", 0.5f);
  buy->setBottom("parent", AnchorType::Bottom);
  buy->bottomMargin = 5;
  return card;
}

void ThewBuyWidget::takeOffer(int index) {
  GateMgr* gate = GateMgr::getInstance();
  // At the maximum, offer 1 matches neither branch and returns below without marking a change.
  if (index == 1 && !gate->isMaxThew()) {
    gate->addCurrThew(120, true);
    // The label is null if its font could not be loaded; the thew is added all the same.
    if (thewLabel) thewLabel->setString(std::to_string(gate->getCurrThew()));
  } else if (index == 2) {
    gate->setMaxThew();
    // Both pointers are cleared along with their cards, so taking offer 2 again finds nothing to
    // delete.
    for (uilib::BasWidget** card : {&offer120, &offerMax}) {
      if (*card) panel->delChild(*card, true);
      *card = nullptr;
    }
    // The label was a child of the first card and went with it.
    thewLabel = nullptr;
    addMaxThewPicture("data/thew/maxthew.png");
    panel->layout(true);
  } else {
    return;
  }
  changed = true;
}

// One more shade of the laid-out size behind the shop, resized (not added
// again) by later layouts, so the dimming stays the same however often the host lays out.
void ThewBuyWidget::layoutCompleted() {
  BasPageWidget::layoutCompleted();
  float width = getAnchoredWidth(), height = getAnchoredHeight();
  if (layoutShade) {
    layoutShade->setContentSize({width, height});
    return;
  }
  layoutShade = stage::ColorLayer::create(kShade, width, height);
  layoutShade->setPosition(0, 0);
  addChild(layoutShade, -1);
}

void ThewBuyWidget::pageClosed() {
  if (changed) GateMgr::getInstance()->saveUserInfo();
}

void ThewBuyWidget::onBuyItemClicked(stage::Node* sender, void*) {
  SoundMgr::getInstance()->playEffect(6);
  // The offer comes from the sender's own tag, so a sender that is not a BasButton only makes the
  // sound.
  auto* button = dynamic_cast<uilib::BasButton*>(sender);
  if (button) takeOffer(button->tagValue);
}
