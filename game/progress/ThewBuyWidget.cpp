#include "game/progress/ThewBuyWidget.h"

#include <algorithm>

#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "game/progress/GateMgr.h"
#include "game/screens/PageStyle.h"
#include "game/screens/RestingRole.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasDialog.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"

using uilib::AnchorType;

namespace {

const char* const kBigFont = "fonts/uifontbig.fnt";
const stage::Color kShade{128, 128, 128, 128};

}  // namespace

ThewBuyWidget::ThewBuyWidget(uilib::BasWidget* host) : hostWidget(host) {
  touchPriority = uilib::BasDialog::kModalPriority;
  host->addChild(this, 1);
  setFill("parent");
  initBg();
  initCloseButton();
  initRestingRole();
  initContent();
  initPage();
  initItemPage();
  setBlockEvent(true);
  // In from above with a bounce in 1 s; out upwards in 0.2 s.
  moveInAction = PageStyle::moveAction("movein", 3, 16, 1.0f);
  moveOutAction = PageStyle::moveAction("moveout", 3, 0, 0.2f);
  moveOutAction->setFinishCB(this, &ThewBuyWidget::onMoveOutFinished, this);
}

void ThewBuyWidget::initBg() {
  PageStyle::addBackdrop(this, {hostWidget->getAnchoredWidth(), hostWidget->getAnchoredHeight()});
}

void ThewBuyWidget::initCloseButton() {
  auto* close = new uilib::BasButton();
  close->setButtonInfo("", kBigFont, "unchecked", {80, 80}, stage::Color::white());
  close->setClickCB(this, &ThewBuyWidget::onCloseClicked);
  addChild(close, 5);
  close->setName("closeButton");
  close->setRight("parent", AnchorType::Right);
  close->rightMargin = 10;
  close->setVertical("parent", 0.27f);
}

void ThewBuyWidget::initRestingRole() {
  uilib::TouchNode* beside =
      RestingRole::add(this, GateMgr::getInstance()->getCurrRoleIndex(), RestingRole::Side::Left, 20);
  stage::Sprite* tip = stage::Sprites::create("quenz/thew/thewtip.png");
  if (!beside || !tip) return;
  auto* hint = new uilib::BasNodeDelegateWidget(tip, stage::Size());
  addChild(hint, 4);
  hint->setName("thewTip");
  hint->setLeft(beside->getName(), AnchorType::Right);
  hint->leftMargin = -20;
  hint->setVertical("parent", 0.22f);
  tip->setScale(0.2f);
  tip->runAction(stage::Sequence::create(stage::Delay::create(0.8f), stage::ScaleTo::create(0.3f, 1.0f)));
}

// The content keeps its 703 x 510 design space, scaled to fit a 960 x 528 frame of the host.
void ThewBuyWidget::initContent() {
  float width = hostWidget->getAnchoredWidth(), height = hostWidget->getAnchoredHeight();
  float scale = std::min(width / 960, height / 528);
  contentWidget = new uilib::BasWidget();
  contentWidget->setWidth(contentSize.width);
  contentWidget->setHeight(contentSize.height);
  contentWidget->setContentSize(contentSize);
  addChild(contentWidget, 3);
  contentWidget->setName("content");
  contentWidget->setFill("parent");
  contentWidget->leftMargin = contentWidget->rightMargin = (width - contentSize.width * scale) / 2;
  contentWidget->topMargin = contentWidget->bottomMargin = (height - contentSize.height * scale) / 2;
  content = contentWidget;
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
  thewLabel->setPosition(card.width * 0.77f, card.height * (1 - 0.22f));
  offer120->addChild(thewLabel, 5);
}

void ThewBuyWidget::addMaxThewPicture(const char* image) {
  uilib::BasWidget* picture = PageStyle::picture(image);
  contentWidget->addChild(picture, 1);
  picture->setName("maxThew");
  picture->setHorizontal("parent", 0.5f);
  picture->setVertical("parent", 0.6f);
}

uilib::BasWidget* ThewBuyWidget::addOffer(const char* name, const char* image, float horizontal, int index) {
  uilib::BasWidget* card = PageStyle::picture(image);
  contentWidget->addChild(card, 1);
  card->setName(name);
  card->setHorizontal("parent", horizontal);
  card->setVertical("parent", 0.55f);
  auto* buy = new uilib::BasButton();
  buy->setButtonInfo("", kBigFont, "buybutton", {76, 48}, stage::Color::white());
  buy->tagValue = index;
  buy->setClickCB(this, &ThewBuyWidget::onBuyItemClicked);
  card->addChild(buy, 2);
  buy->setName("buyButton");
  buy->setHorizontal("parent", 0.5f);
  buy->setBottom("parent", AnchorType::Bottom);
  buy->bottomMargin = 5;
  return card;
}

void ThewBuyWidget::closePage() {
  if (closing) return;
  closing = true;
  SoundMgr::getInstance()->playEffect(6);
  moveOut();
}

void ThewBuyWidget::takeOffer(int index) {
  GateMgr* gate = GateMgr::getInstance();
  if (index == 1 && !gate->isMaxThew()) {
    gate->addCurrThew(120, true);
    if (thewLabel) thewLabel->setString(std::to_string(gate->getCurrThew()));
  } else if (index == 2) {
    gate->setMaxThew();
    for (uilib::BasWidget** card : {&offer120, &offerMax}) {
      if (*card) contentWidget->delChild(*card, true);
      *card = nullptr;
    }
    thewLabel = nullptr;
    addMaxThewPicture("data/thew/maxthew.png");
    contentWidget->layout(true);
  } else {
    return;
  }
  changed = true;
}

// The host's layout sizes the shop; the shade behind it follows that size.
void ThewBuyWidget::layoutCompleted() {
  uilib::BasWidget::layoutCompleted();
  float width = getAnchoredWidth(), height = getAnchoredHeight();
  if (layoutShade) {
    layoutShade->setContentSize({width, height});
  } else {
    layoutShade = stage::ColorLayer::create(kShade, width, height);
    layoutShade->setPosition(0, 0);
    addChild(layoutShade, -1);
  }
}

void ThewBuyWidget::onCloseClicked(stage::Node*, void*) { closePage(); }

void ThewBuyWidget::onBuyItemClicked(stage::Node* sender, void*) {
  SoundMgr::getInstance()->playEffect(6);
  auto* button = dynamic_cast<uilib::BasButton*>(sender);
  if (button) takeOffer(button->tagValue);
}

void ThewBuyWidget::onMoveOutFinished(stage::Node*, void*) {
  stage::Ref<ThewBuyWidget> keep(this);
  outListener(this);
  if (changed) GateMgr::getInstance()->saveUserInfo();
  hostWidget->delChild(this, true);
}
