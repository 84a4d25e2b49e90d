/*
 * Builds the run's controls and links them to the board, the stock and the shop. initProps() must
 * come first, as it creates the buttons, the prop row and the shop's host; startUseProp() and
 * endUseProp() then open and close the bar. A touched prop is taken from the stock and either
 * starts its countdown or goes to the board as a skill, or opens the shop when none is left. The
 * items vector keeps the row's order and propItems finds the same buttons by type, so both must
 * change together.
 */
#include "game/screens/PropsWidget.h"

#include <string>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Sprites.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"
#include "game/progress/PropsMgr.h"
#include "game/progress/ShopPage.h"
#include "game/screens/PropsItemDelegate.h"
#include "game/services/SoundMgr.h"
#include "game/shell/GameBoard.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UiNodeActionFactory.h"

namespace {

const char* const kFont = "fonts/uifontsmall.fnt";
constexpr int kRevive = 512;
constexpr int kSkillReadySound = 21;
constexpr int kSkillPulseTag = 0x534b;

// These types are handed to the board's onSkillMapCB() when touched instead of starting their
// countdown at once; startPropWorking() can start it by type.
bool isSkillProp(int type) { return type == 2 || type == 16 || type == 64 || type == 128; }

}  // namespace

PropsWidget::PropsWidget(uilib::BasWidget* parent) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
}

uilib::BasButton* PropsWidget::makeButton(const char* name, const char* skin,
                                          void (PropsWidget::*click)(stage::Node*, void*)) {
  auto* button = new uilib::BasButton();
  button->setButtonInfo("", kFont, skin, {0, 0}, stage::Color::white());
  addChild(button, 2);
  button->setName(name);
  button->setClickCB(this, click);
  // Buttons start hidden; startUseProp() and startEnableRoleSkill() show them when they apply.
  button->setVisible(false);
  return button;
}

void PropsWidget::initProps() {
  delAllChild();
  // Both containers hold plain pointers to the buttons just deleted, so they are emptied before
  // anything can walk them.
  propItems.clear();
  items.clear();
  GateMgr::getInstance()->getHasItems(hasItems);
  quitButton = makeButton("quitButton", "quitbutton", &PropsWidget::onQuitClicked);
  quitButton->setTop("parent", uilib::AnchorType::Top);
  quitButton->setRight("parent", uilib::AnchorType::Right);
  quitButton->topMargin = quitButton->rightMargin = 20;
  pauseButton = makeButton("pauseButton", "pausebutton", &PropsWidget::onPauseButtonClicked);
  resumeButton = makeButton("resumeButton", "resumebutton", &PropsWidget::onResumeButtonClicked);
  // Pause and resume share one place, left of the quit button, which works because resume shows
  // while pause is hidden.
  for (uilib::BasButton* button : {pauseButton, resumeButton}) {
    button->setTop("parent", uilib::AnchorType::Top);
    button->setRight("quitButton", uilib::AnchorType::Left);
    button->topMargin = button->rightMargin = 20;
  }
  propBar = new uilib::BasWidget();
  addChild(propBar, 1);
  propBar->setName("propBar");
  propBar->setFill("parent");
  for (int type : hasItems) createProps(type);
  // Brings the fresh bar into the closed state: disabled, run buttons hidden and props idle.
  endUseProp();
  layoutProps();
  shopHost = new uilib::BasWidget();
  // At z 3 the shop covers the buttons at z 2 and the prop row at z 1.
  addChild(shopHost, 3);
  shopHost->setName("shopHost");
  shopHost->setFill("parent");
  skillButton = makeButton("skillButton", "mpicon", &PropsWidget::onSkillClicked);
  skillButton->setLeft("parent", uilib::AnchorType::Left);
  skillButton->setBottom("parent", uilib::AnchorType::Bottom);
  skillButton->leftMargin = 80;
  skillButton->bottomMargin = 10;
  skillEnabled = false;
  // layoutProps() has laid out just the prop row; this places the buttons and the shop host too.
  layout(true);
}

void PropsWidget::createProps(int type) {
  if (type == kRevive) return;
  stage::Sprite* picture = stage::Sprites::create(PropsMgr::getInstance()->getPropName(type));
  // A prop without a picture gets no button and no entry in either container, so a lookup by its
  // type gives null.
  if (!picture) return;
  auto* item = new PropsItemDelegate(picture, stage::Size());
  item->setWidgetIndex(type);
  item->setGameBoard(gameBoard);
  item->setItemType(type);
  item->setCanTouch(true);
  item->setClickCB(this, &PropsWidget::onPropClickedCB);
  propBar->addChild(item, 1);
  item->setName("prop" + std::to_string(type));
  items.push_back(item);
  propItems[type] = item;
}

// Right to left from the bottom-right corner, 20 points apart, each coming up from below.
void PropsWidget::layoutProps() {
  // Each item is anchored to the name of the one before it. With types 2 and 16 in stock,
  // \"prop2\" sits at the parent's right edge and \"prop16\" at the left edge of \"prop2\", so the
  // names must be unique.
  std::string previous;
  for (PropsItemDelegate* item : items) {
    uilib::BasNodeAction* entrance = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName("movein");
    entrance->ease = 0;
    entrance->inKind = 4;
    entrance->duration = 0.6f;
    item->moveInAction = entrance;
    if (previous.empty()) item->setRight("parent", uilib::AnchorType::Right);
    else item->setRight(previous, uilib::AnchorType::Left);
    item->setBottom("parent", uilib::AnchorType::Bottom);
    item->rightMargin = 20;
    item->bottomMargin = 10;
    previous = item->getName();
  }
  propBar->layout(true);
}

void PropsWidget::startUseProp() {
  inUse = true;
  setEnabled(true);
  showRunButtons(true);
  // The resume button belongs to a paused run, so a starting run hides it.
  resumeButton->setVisible(false);
}

void PropsWidget::endUseProp() {
  inUse = false;
  setEnabled(false);
  showRunButtons(false);
  if (resumeButton) resumeButton->setVisible(false);
  // stopProp() leaves the board's effects alone, so closing the bar drops the countdowns without
  // reporting them as finished.
  for (PropsItemDelegate* item : items) item->stopProp();
}

void PropsWidget::showRunButtons(bool shown) {
  if (pauseButton) pauseButton->setVisible(shown);
  if (quitButton) quitButton->setVisible(shown);
}

void PropsWidget::pauseGame() {
  // The resume button is left to showResumeButton(), since a pause caused by the shop goes without
  // it.
  for (PropsItemDelegate* item : items) item->pauseGame();
  setPropsTouchable(false);
  showRunButtons(false);
}

void PropsWidget::resumeGame() {
  for (PropsItemDelegate* item : items) item->resumeGame();
  setPropsTouchable(true);
  // If the bar was closed in the meantime, inUse is false and the pause and quit buttons stay
  // hidden.
  showRunButtons(inUse);
  if (resumeButton) resumeButton->setVisible(false);
}

void PropsWidget::setPropsTouchable(bool touchable) {
  for (PropsItemDelegate* item : items) item->setCanTouch(touchable);
}

void PropsWidget::startEnableRoleSkill() {
  // Repeated calls while the skill is ready do nothing, so the sound plays once and a single pulse
  // runs.
  if (skillEnabled || !skillButton) return;
  SoundMgr::getInstance()->playEffect(kSkillReadySound);
  skillEnabled = true;
  skillButton->setVisible(true);
  stage::Action* pulse = stage::RepeatForever::create(
      stage::Sequence::create(stage::ScaleTo::create(0.1f, 1.2f), stage::ScaleTo::create(0.1f, 1.0f)));
  pulse->setTag(kSkillPulseTag);
  skillButton->runAction(pulse);
}

void PropsWidget::endEnableRoleSkill() {
  skillEnabled = false;
  if (!skillButton) return;
  skillButton->stopActionByTag(kSkillPulseTag);
  // Stopping the pulse can leave the button enlarged, so its scale is reset for the next time.
  skillButton->setScale(1);
  skillButton->setVisible(false);
}

void PropsWidget::setSkillInRunStatus() {
  // Visibility changes while skillEnabled and the pulse stay as they are, so the button can come
  // back without the ready sound.
  if (skillEnabled && skillButton) skillButton->setVisible(true);
}

void PropsWidget::setSkillInOtherStatus() {
  if (skillEnabled && skillButton) skillButton->setVisible(false);
}

void PropsWidget::startPropWorking(int type, int seconds) {
  auto it = propItems.find(type);
  if (it != propItems.end()) it->second->setWorking(seconds);
}

void PropsWidget::onPauseButtonClicked(stage::Node*, void*) {
  // A run that is already paused, for instance by the shop, gets no resume button from this touch.
  if (gameBoard && gameBoard->isPaused()) return;
  showResumeButton();
  pauseListener(this);
}

void PropsWidget::showResumeButton() {
  if (!resumeButton || !inUse) return;
  resumeButton->setVisible(true);
  // Makes the resume button the preferred target for focus navigation while the run is paused.
  uilib::FocusNavigator::getInstance()->setPreferred(resumeButton);
}

void PropsWidget::onResumeButtonClicked(stage::Node*, void*) {
  resumeButton->setVisible(false);
  if (gameBoard) gameBoard->resumeGame();
}

void PropsWidget::onQuitClicked(stage::Node*, void*) { quitListener(this); }

void PropsWidget::onSkillClicked(stage::Node*, void*) {
  if (gameBoard) gameBoard->roleSkillClicked();
}

// With none left the shop's prop page opens over the paused run; a prop in stock is used at once.
void PropsWidget::onPropClickedCB(stage::Node* sender, void*) {
  auto* item = dynamic_cast<PropsItemDelegate*>(sender);
  // Checked before the stock is touched, so a refused press costs no prop.
  if (!item || !gameBoard || gameBoard->isPaused() || gameBoard->isChangingScene()) return;
  if (!item->hasCount()) {
    openShop();
    return;
  }
  // The stock and the button's copy are lowered together: with 3 left both become 2 and the label
  // reads \"x2\".
  GateMgr::getInstance()->addItemNum(item->getItemType(), -1);
  item->useCount();
  if (isSkillProp(item->getItemType())) gameBoard->onSkillMapCB(item->getItemType());
  else item->setWorking(0);
}

void PropsWidget::openShop() {
  auto* shop = new ShopPage(shopHost, false);
  shop->setOutListener(this, &PropsWidget::onShopMoveOutFinished);
  // The page was added after the bar's own layout, so its host is laid out again before the run is
  // paused.
  shopHost->layout(true);
  gameBoard->pauseGame(true);
}

// The counts may have grown, and a prop bought that had no button gets one at
// the left end of the row; the run stays paused until the player resumes it.
void PropsWidget::onShopMoveOutFinished(stage::Node*, void*) {
  for (PropsItemDelegate* item : items) item->resetItemCount();
  GateMgr::getInstance()->getHasItems(hasItems);
  // createProps() appends to items, so a larger size afterwards means that at least one new button
  // was made.
  size_t before = items.size();
  for (int type : hasItems)
    if (!propItems.count(type)) createProps(type);
  // If just the counts grew, the row stays as it is and no entrance is replayed.
  if (items.size() == before) return;
  for (PropsItemDelegate* item : items) {
    // The old anchors are cleared because layoutProps() sets them anew for the whole row, old
    // buttons and new ones.
    item->clearAnchor();
    // createProps() makes new buttons touchable, so while the run is paused they are switched off
    // here like the rest; resumeGame() turns them all on again.
    item->setCanTouch(!gameBoard || !gameBoard->isPaused());
  }
  layoutProps();
}

// Slots follow the order of creation, and a slot past the end gives null.
PropsItemDelegate* PropsWidget::getItemAt(size_t slot) const { return slot < items.size() ? items[slot] : nullptr; }

PropsItemDelegate* PropsWidget::getItemByType(int type) const {
  auto it = propItems.find(type);
  return it == propItems.end() ? nullptr : it->second;
}
