/*
 * Draws the shop and turns its clicks into gold and prop changes held by GateMgr. The constructor
 * builds a fixed surround, the gold header and the popup host, then fills content with the buy
 * page or the item page; switching face empties content and fills it again. Purchase handlers
 * recover the pack or prop id from the button's tag, change GateMgr first and then redraw from
 * what it reports. Gold changes come back through a listener that rebuilds the header label.
 * Purchases not saved on the spot set changed, which is acted on when the page closes or leaves
 * the stage.
 */
#include "game/progress/ShopPage.h"

#include <cstdlib>
#include <string>

#include "engine/content/Sprites.h"
#include "engine/scene/BitmapLabel.h"
#include "game/progress/Chong1Widget.h"
#include "game/progress/FirstChongWidget.h"
#include "game/progress/GateMgr.h"
#include "game/progress/PropsMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/BasSpriteButton.h"

// Sections: 1. building the frame, 2. the buy page, 3. the item page and its
// detail panel, 4. buying and upgrading, 5. gold, closing.

using uilib::AnchorType;
using uilib::BasButton;
using uilib::BasWidget;

namespace {

const char* const kSmallFont = "fonts/uifontsmall.fnt";
const char* const kBigFont = "fonts/uifontbig.fnt";
constexpr int kButtonSound = 6;
// The one prop that can be bought but not upgraded; its detail panel has no pips and no upgrade
// button.
constexpr int kRevive = 512;
// The item page's cards in three rows of three beside the detail panel, the two
// centred in the scenery's panel below the gold count.
constexpr float kCardGap = 16;
constexpr float kCardRowGap = 10;
constexpr int kCardsPerRow = 3;
// Used from both sides: the first card stands this far from the left edge and the detail panel
// this far from the right edge.
constexpr float kFirstCardLeft = 264;
constexpr float kCardsTop = 170;
constexpr float kDetailTop = kCardsTop + 30;

// A gold amount above 0 makes it a gold pack and props is then ignored; otherwise props is the
// count given of each type in kPackProps.
struct Pack {
  const char* button;
  int gold;
  int props;
};
// Packs 1 to 6: gold, or a count of each of eatgold, biggod, ironskin and twojump.
const Pack kPacks[] = {{"quenz/shop/cost2.png", 10000, 0}, {"quenz/shop/cost3.png", 20000, 0},
                       {"quenz/shop/cost5.png", 50000, 0}, {"quenz/shop/cost10.png", 100000, 0},
                       {"quenz/shop/cost4.png", 0, 3},     {"quenz/shop/cost8.png", 0, 7}};
const int kPackProps[] = {64, 2, 256, 8};

// Reads a click's data as a pointer to the button's int tag. Null gives 0, which is neither a pack
// number nor a prop id.
int tagOf(void* data) { return data ? *static_cast<int*>(data) : 0; }

std::string goldText() { return "x" + std::to_string(GateMgr::getInstance()->getCurrGold()); }

void clickSound() { SoundMgr::getInstance()->playEffect(kButtonSound); }

}  // namespace

// ---- 1. Building the frame

ShopPage::ShopPage(BasWidget* pageHost, bool buyPage) : BasPageWidget(pageHost) {
  initPage();
  if (buyPage) {
    initBuyPage();
  } else {
    initItemPage();
  }
  // Registered after initPage, because onGoldChanged works on goldIcon without a null check.
  GateMgr::getInstance()->setGoldListener(this, &ShopPage::onGoldChanged);
  setStandardActions();
}

// GateMgr outlives the page and would otherwise go on calling a destroyed listener.
ShopPage::~ShopPage() { GateMgr::getInstance()->removeGoldListener(this); }

void ShopPage::initPage() {
  buildBackdrop();
  // The faces fill the page's frame, so that a wide or a tall window shows them whole and apart.
  const stage::Size frameSize{kFrameWidth, kFrameHeight};
  // Only the current face lives in content. The coin, the seated role and the popup host are kept
  // outside it, so they survive a change of face.
  content = addScaledBox(frame, "content", frameSize, frameSize, 1);
  addCloseButton();
  stage::Sprite* coin = stage::Sprites::create("gold.png");
  // If the coin sprite can't be made, an empty widget takes its place, so goldIcon is never null
  // and can still carry the gold label.
  goldIcon = coin ? new uilib::BasNodeDelegateWidget(coin, 1.0f) : new BasWidget();
  frame->addChild(goldIcon, 3);
  goldIcon->setName("goldIcon");
  goldIcon->setHorizontal("parent", 0.5f);
  goldIcon->horOffset = -60;
  goldIcon->setVertical("parent", 0.16f);
  addGoldLabel();
  // The remainder is 0 to 4, so the tip pictures run from tip1 to tip5.
  int tip = static_cast<int>(lrand48() % 5) + 1;
  buildSeatedRole("quenz/shop/tip" + std::to_string(tip) + ".png");
  popupHost = new BasWidget();
  addChild(popupHost, 10);
  popupHost->setName("popupHost");
  popupHost->setFill("parent");
}

void ShopPage::addFaceButton(const std::string& theme, void (ShopPage::*clicked)(stage::Node*, void*)) {
  auto* button = new BasButton();
  button->setButtonInfo("", kSmallFont, theme, {0, 0}, stage::Color::white());
  content->addChild(button, 1);
  button->setName("face");
  button->setLeft("parent", AnchorType::Left);
  button->leftMargin = 10;
  button->setVertical("parent", 0.75f);
  button->setClickCB(this, clicked);
}

void ShopPage::layoutFace() {
  // A face built in the constructor comes before the opener's layout, which will place it; only a
  // later change of face needs a layout of its own.
  if (content->isAnchored()) content->layout(true);
  pulseOnce(this);
}

// ---- 2. The buy page

void ShopPage::initBuyPage() {
  itemPageShown = false;
  content->delAllChild();
  addFaceButton("propbutton", &ShopPage::onItemClicked);
  // Rows sit at heights 0.39, 0.55 and 0.71 of the content, with the odd pack on the left: row 2
  // holds packs 3 and 4.
  for (int row = 1; row <= 3; ++row) {
    float y = 0.55f + (row - 2) * 0.16f;
    addPackCard(2 * row - 1, 0.35f, y);
    addPackCard(2 * row, 0.65f, y);
  }
  // A beginner is offered the gifts at each build of this face, and no random number is drawn.
  // Anyone else gets them on about 6 builds in 100, so going back and forth between the faces can
  // make them appear or vanish.
  if (GateMgr::getInstance()->isBeginner() || lrand48() % 100 < 6) addGiftButtons();
  layoutFace();
}

void ShopPage::addPackCard(int pack, float x, float y) {
  BasWidget* card = addPicture(content, "quenz/shop/gold" + std::to_string(pack) + ".png");
  card->setName("pack" + std::to_string(pack));
  card->setHorizontal("parent", x);
  card->setVertical("parent", y);
  auto* button = new uilib::BasSpriteButton();
  if (stage::Sprite* picture = stage::Sprites::create(kPacks[pack - 1].button)) button->setButtonInfo(picture, {0, 0});
  card->addChild(button, 1);
  button->setName("take");
  button->setVertical("parent", 0.5f);
  button->setRight("parent", AnchorType::Right);
  button->rightMargin = 10;
  // The tag is the 1-based pack number that onBuyGoldClicked reads back; kPacks is indexed with
  // one less.
  button->tagValue = pack;
  button->setClickCB(this, &ShopPage::onBuyGoldClicked);
}

void ShopPage::addGiftButtons() {
  struct Gift {
    const char* theme;
    float y;
    void (ShopPage::*clicked)(stage::Node*, void*);
  } gifts[] = {{"firstchongzhi", 0.45f, &ShopPage::onFirstChongClicked}, {"chong1", 0.65f, &ShopPage::onChong1Clicked}};
  for (const Gift& gift : gifts) {
    auto* button = new BasButton();
    button->setButtonInfo("", kBigFont, gift.theme, {0, 0}, stage::Color::white());
    content->addChild(button, 1);
    button->setName(gift.theme);
    button->setRight("parent", AnchorType::Right);
    button->rightMargin = 20;
    button->setVertical("parent", gift.y);
    button->setClickCB(this, gift.clicked);
  }
}

void ShopPage::onItemClicked(stage::Node*, void*) {
  clickSound();
  if (!itemPageShown) initItemPage();
}

void ShopPage::onBuyGoldClicked(stage::Node*, void* data) {
  int pack = tagOf(data);
  // Keeps the index into kPacks within its six entries, and turns away the 0 that stands for
  // missing data.
  if (pack < 1 || pack > 6) return;
  clickSound();
  GateMgr* gate = GateMgr::getInstance();
  const Pack& goods = kPacks[pack - 1];
  if (goods.gold > 0) {
    gate->buyGold(goods.gold, true);
    // Gold packs wait for the page to close before they are saved, while the prop packs below save
    // at once and leave this flag alone.
    changed = true;
    return;
  }
  // Each of the four types gets the full count, so pack 5 adds 3 of each, 12 props in all.
  for (int type : kPackProps) gate->addItemNum(type, goods.props);
  gate->saveUserInfo();
}

void ShopPage::onFirstChongClicked(stage::Node*, void*) {
  new FirstChongWidget(popupHost);
  popupHost->layout(true);
}

void ShopPage::onChong1Clicked(stage::Node*, void*) {
  new Chong1Widget(popupHost);
  popupHost->layout(true);
}

// ---- 3. The item page and its detail panel

void ShopPage::initItemPage() {
  itemPageShown = true;
  content->delAllChild();
  // The maps and pointers refer to widgets of the face just removed, so they are reset before the
  // new cards are built. With shownProp at 0 the panel starts empty until a prop is clicked.
  countLabels.clear();
  smallLevels.clear();
  cards.clear();
  buyButton = upgradeButton = nullptr;
  bigLevels = upgradeCostLabel = nullptr;
  shownProp = 0;
  addFaceButton("goldbutton", &ShopPage::onGoldClicked);
  detailPanel = addPicture(content, "quenz/shop/itembg.png");
  detailPanel->setName("detail");
  detailPanel->setRight("parent", AnchorType::Right);
  detailPanel->rightMargin = kFirstCardLeft;
  detailPanel->setTop("parent", AnchorType::Top);
  detailPanel->topMargin = kDetailTop;
  const std::vector<int>& types = PropsMgr::getInstance()->getPropsIndex();
  // Ids count from 1 and follow the catalogue order. Cards must be added in ascending order, since
  // each one is placed against a card with a smaller id.
  for (size_t i = 0; i < types.size(); ++i) addPropCard(static_cast<int>(i) + 1, types[i]);
  layoutFace();
}

void ShopPage::addPropCard(int propId, int type) {
  BasWidget* card = addPicture(content, "quenz/shop/propbg.png");
  const std::string name = "card" + std::to_string(propId);
  card->setName(name);
  cards[propId] = card;
  // Three rows of three: each row's first card below the one above, the others beside the one before.
  if (propId == 1) {
    card->setLeft("parent", AnchorType::Left);
    card->leftMargin = kFirstCardLeft;
    card->setTop("parent", AnchorType::Top);
    card->topMargin = kCardsTop;
  } else if ((propId - 1) % kCardsPerRow == 0) {
    // Card 4 goes under card 1 and card 7 under card 4; card 5 falls through to the branch below
    // and stands beside card 4.
    const std::string above = "card" + std::to_string(propId - kCardsPerRow);
    card->setLeft(above, AnchorType::Left);
    card->setTop(above, AnchorType::Bottom);
    card->topMargin = kCardRowGap;
  } else {
    const std::string before = "card" + std::to_string(propId - 1);
    card->setLeft(before, AnchorType::Right);
    card->leftMargin = kCardGap;
    card->setVertical(before, 0.5f);
  }
  auto* button = new uilib::BasSpriteButton();
  if (stage::Sprite* picture = stage::Sprites::create(PropsMgr::getInstance()->getPropName(type)))
    button->setButtonInfo(picture, {0, 0});
  card->addChild(button, 1);
  button->setName("prop");
  button->setCenterIn("parent");
  button->tagValue = propId;
  button->setClickCB(this, &ShopPage::onPropItemClicked);
  BasWidget* title = addPicture(card, "quenz/shop/prop" + std::to_string(propId) + ".png", 1.2f);
  title->setHorizontal("parent", 0.5f);
  title->setTop("parent", AnchorType::Top);
  title->topMargin = 2;
  createPropLevel(card, type);
  BasWidget* count = addLabel(button, "x" + std::to_string(GateMgr::getInstance()->getItemCount(type)), kSmallFont,
                              stage::Color(255, 0, 0), 0.7f);
  count->setRight("parent", AnchorType::Right);
  count->setBottom("parent", AnchorType::Bottom);
  count->rightMargin = count->bottomMargin = 8;
  // Only a wrapped label is remembered. The static_cast relies on addLabel wrapping a BitmapLabel
  // here; if there is no wrapper, getCountLabel answers null and a purchase skips the text update.
  if (auto* wrapped = dynamic_cast<uilib::BasNodeDelegateWidget*>(count))
    countLabels[type] = static_cast<stage::BitmapLabel*>(wrapped->getNode());
}

BasWidget* ShopPage::getCard(int propId) const {
  auto found = cards.find(propId);
  return found == cards.end() ? nullptr : found->second;
}

stage::BitmapLabel* ShopPage::getCountLabel(int type) const {
  auto found = countLabels.find(type);
  return found == countLabels.end() ? nullptr : found->second;
}

BasWidget* ShopPage::addLevelPips(BasWidget* holder, int type, const std::string& yellow, const std::string& green,
                                  float margin) {
  // Only the first pip is named, and the others hang below it, so deleting that one removes the
  // whole old chain. This lets the same call serve for a first drawing and for a redraw after an
  // upgrade.
  if (TouchNode* old = holder->getChildByName("pips")) holder->delChild(old, true);
  int level = GateMgr::getInstance()->getPropLevel(type);
  BasWidget* first = nullptr;
  uilib::TouchNode* previous = holder;
  for (int position = 1; position <= GateMgr::kMaxPropLevel; ++position) {
    // At level 3, positions 1 to 3 are yellow and 4 and 5 green. Each pip is a child of the one
    // before, so "parent" below means the previous pip, and a caller that places the first pip
    // moves them all.
    BasWidget* pip = addPicture(previous, position <= level ? yellow : green);
    if (!first) {
      first = pip;
      pip->setName("pips");
    } else {
      pip->setLeft("parent", AnchorType::Right);
      pip->leftMargin = margin;
      pip->setBottom("parent", AnchorType::Bottom);
    }
    previous = pip;
  }
  return first;
}

void ShopPage::createPropLevel(BasWidget* card, int type) {
  BasWidget* first = addLevelPips(card, type, "quenz/shop/yellowsmall.png", "quenz/shop/greensmall.png", 5);
  first->setLeft("parent", AnchorType::Left);
  first->leftMargin = 5;
  first->setBottom("parent", AnchorType::Bottom);
  first->bottomMargin = 2;
  // Replaces the entry for this type, because the pip it held was deleted by addLevelPips.
  smallLevels[type] = first;
}

void ShopPage::createPanelLevel(BasWidget* panel, int type) {
  bigLevels = addLevelPips(panel, type, "quenz/shop/yellowbig.png", "quenz/shop/greenbig.png", 10);
  bigLevels->setHorizontal("parent", 0.3f);
  bigLevels->setVertical("parent", 0.55f);
}

void ShopPage::onPropItemClicked(stage::Node*, void* data) {
  int propId = tagOf(data);
  int type = GateMgr::getPropEnumById(propId);
  // Type 0 means the id names no prop; the panel then keeps what it was showing.
  if (!detailPanel || type == 0) return;
  shownProp = propId;
  detailPanel->delAllChild();
  // These pointed at children just removed. A stale upgradeCostLabel would be deleted a second
  // time by showUpgradeCost. buyButton needs no reset, as a new one is always made below.
  upgradeButton = nullptr;
  bigLevels = upgradeCostLabel = nullptr;
  BasWidget* text = addPicture(detailPanel, "quenz/shop/proptxt" + std::to_string(propId) + ".png");
  text->setName("text");
  text->setHorizontal("parent", 0.5f);
  text->setTop("parent", AnchorType::Top);
  text->topMargin = 10;
  BasWidget* image = addPicture(detailPanel, PropsMgr::getInstance()->getPropName(type));
  image->setHorizontal("parent", 0.5f);
  image->setTop("text", AnchorType::Bottom);
  image->topMargin = 10;
  bool revive = type == kRevive;
  if (!revive) createPanelLevel(detailPanel, type);
  buyButton = new BasButton();
  buyButton->setButtonInfo("", kSmallFont, "buybutton", {0, 0}, stage::Color::white());
  detailPanel->addChild(buyButton, 1);
  // The price label and the maximum-level picture are placed against this button by its name, so
  // renaming it would break their anchors.
  buyButton->setName("buy");
  buyButton->tagValue = propId;
  buyButton->setClickCB(this, &ShopPage::onBuyClicked);
  // With no upgrade button beside it, the revive prop's buy button takes the middle.
  if (revive) {
    buyButton->setHorizontal("parent", 0.5f);
  } else {
    buyButton->setLeft("parent", AnchorType::Left);
    buyButton->leftMargin = 20;
  }
  buyButton->setBottom("parent", AnchorType::Bottom);
  buyButton->bottomMargin = 20;
  addPriceAbove("buy", "buyPrice", PropsMgr::getInstance()->getGoldCost(type));
  if (GateMgr::getInstance()->getPropLevel(type) >= GateMgr::kMaxPropLevel) {
    showMaxLevel();
  } else if (!revive) {
    upgradeButton = new BasButton();
    upgradeButton->setButtonInfo("", kSmallFont, "upgradebutton", {0, 0}, stage::Color::white());
    detailPanel->addChild(upgradeButton, 1);
    upgradeButton->setName("upgrade");
    upgradeButton->tagValue = propId;
    upgradeButton->setClickCB(this, &ShopPage::onUpgrade);
    upgradeButton->setRight("parent", AnchorType::Right);
    upgradeButton->setBottom("parent", AnchorType::Bottom);
    upgradeButton->rightMargin = upgradeButton->bottomMargin = 20;
    showUpgradeCost(type);
  }
  if (detailPanel->isAnchored()) detailPanel->layout(true);
  pulseOnce(detailPanel, 1.2f);
}

void ShopPage::addPriceAbove(const std::string& buttonName, const std::string& labelName, int price) {
  BasWidget* label = addLabel(detailPanel, "x" + std::to_string(price), kSmallFont, stage::Color::white());
  label->setName(labelName);
  label->setHorizontal(buttonName, 0.5f);
  label->setBottom(buttonName, AnchorType::Top);
  label->bottomMargin = 10;
  // Only the upgrade price is remembered, because it changes while the panel stays open; the
  // purchase price is the same for as long as the panel shows this prop.
  if (labelName == "upgradePrice") upgradeCostLabel = label;
}

void ShopPage::showUpgradeCost(int type) {
  // The old label goes first, so that two labels named "upgradePrice" never share the panel.
  if (upgradeCostLabel) detailPanel->delChild(upgradeCostLabel, true);
  upgradeCostLabel = nullptr;
  addPriceAbove("upgrade", "upgradePrice", GateMgr::getInstance()->getPropUpNeedGold(type));
}

void ShopPage::showMaxLevel() {
  BasWidget* top = addPicture(detailPanel, "quenz/shop/maxlevel.png");
  top->setName("maxLevel");
  top->setRight("parent", AnchorType::Right);
  top->rightMargin = 60;
  top->setVertical("buy", 0.5f);
}

// ---- 4. Buying and upgrading

void ShopPage::onBuyClicked(stage::Node*, void* data) {
  clickSound();
  int type = GateMgr::getPropEnumById(tagOf(data));
  int price = PropsMgr::getInstance()->getGoldCost(type);
  GateMgr* gate = GateMgr::getInstance();
  // An unknown type has price 0 in the catalogue, so it stops here and cannot be taken for
  // nothing.
  if (price <= 0) return;
  if (!gate->hasGold(price)) {
    // Too little gold leads to the buy page. That removes this button and the panel it stands in,
    // so the handler must return at once. The null sender keeps the click sound from playing
    // twice.
    onGoldClicked(nullptr, nullptr);
    return;
  }
  gate->addItemNum(type, 1);
  // A negative amount spends gold: one revive passes -10000. The check above has already made sure
  // the gold is there.
  gate->buyGold(-price, true);
  changed = true;
  if (stage::BitmapLabel* count = getCountLabel(type)) count->setString("x" + std::to_string(gate->getItemCount(type)));
}

void ShopPage::onUpgrade(stage::Node*, void* data) {
  clickSound();
  int propId = tagOf(data);
  int type = GateMgr::getPropEnumById(propId);
  GateMgr* gate = GateMgr::getInstance();
  // Checked again here, not just by hiding the button, because the handler is public and can be
  // called without a click.
  if (type == 0 || type == kRevive || gate->getPropLevel(type) >= GateMgr::kMaxPropLevel) return;
  // The cost is read before the level goes up. Asked afterwards, GateMgr would answer for the next
  // step, which is what showUpgradeCost wants further down.
  int cost = gate->getPropUpNeedGold(type);
  if (!gate->hasGold(cost)) {
    onGoldClicked(nullptr, nullptr);
    return;
  }
  gate->setPropToNextLevel(type);
  gate->buyGold(-cost, true);
  if (gate->getPropLevel(type) >= GateMgr::kMaxPropLevel) {
    // At the top level the button and its price make way for the maximum-level picture. Both
    // pointers are cleared because the widgets are deleted while the panel lives on.
    detailPanel->delChild(upgradeButton, true);
    detailPanel->delChild(upgradeCostLabel, true);
    upgradeButton = nullptr;
    upgradeCostLabel = nullptr;
    showMaxLevel();
  } else {
    showUpgradeCost(type);
  }
  if (BasWidget* card = getCard(propId)) {
    // The pips on the card and in the panel are drawn from GateMgr's level, so both redraws must
    // come after setPropToNextLevel.
    createPropLevel(card, type);
    if (card->isAnchored()) card->layout(true);
  }
  createPanelLevel(detailPanel, type);
  if (detailPanel->isAnchored()) detailPanel->layout(true);
  changed = true;
}

// ---- 5. Gold, closing

void ShopPage::onGoldClicked(stage::Node* sender, void*) {
  if (sender) clickSound();
  // Does nothing if the buy page is already shown, so its gift draw is not repeated.
  if (itemPageShown) initBuyPage();
}

void ShopPage::onGoldChanged(stage::Node*, void*) {
  // The label is deleted and made anew at each change, so a pointer to it must not be kept across
  // a gold change.
  goldIcon->delAllChild();
  addGoldLabel();
  if (goldIcon->isAnchored()) goldIcon->layout(true);
}

void ShopPage::addGoldLabel() {
  // The same size and place at every change, so the header does not jump.
  goldLabel = addLabel(goldIcon, goldText(), kSmallFont, stage::Color::white(), 1.5f);
  goldLabel->setLeft("parent", AnchorType::Right);
  goldLabel->leftMargin = 5;
  goldLabel->setBottom("parent", AnchorType::Bottom);
}

void ShopPage::saveIfChanged() {
  if (!changed) return;
  // Cleared with the save, so a close followed by onExit writes once.
  changed = false;
  GateMgr::getInstance()->saveUserInfo();
}

void ShopPage::pageClosed() { saveIfChanged(); }

void ShopPage::onExit() {
  // Saves before the base class handles the exit; after a normal close there is nothing left to
  // save.
  saveIfChanged();
  BasPageWidget::onExit();
}
