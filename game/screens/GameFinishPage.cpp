#include "game/screens/GameFinishPage.h"

#include <cstdlib>

#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/scene/BitmapLabel.h"
#include "game/actors/MapNpcMgr.h"
#include "game/menus/PopupPage.h"
#include "game/progress/GateMgr.h"
#include "game/screens/PageStyle.h"
#include "game/screens/RestingRole.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/world/GameGenerator.h"

using uilib::AnchorType;

namespace {

const char* const kBigFont = "fonts/uifontbig.fnt";
const char* const kSmallFont = "fonts/uifontsmall.fnt";
constexpr int kExitMenu = 1;
constexpr int kExitRestart = 2;
constexpr int kBadgedRolePlaces = 3;
constexpr int kBadgedHistoryPlaces = 5;
constexpr int kPopupZ = 100;

const char* badgeImage(int place) {
  if (place == 0) return "quenz/rank/rank1.png";
  return place <= 2 ? "quenz/rank/rank3.png" : "quenz/rank/rank5.png";
}

void alignRightOf(uilib::TouchNode* node, const std::string& other, float margin) {
  node->setLeft(other, AnchorType::Right);
  node->leftMargin = margin;
  node->setBottom(other, AnchorType::Bottom);
}

stage::Node* shownNode(uilib::BasWidget* widget) {
  auto* delegate = dynamic_cast<uilib::BasNodeDelegateWidget*>(widget);
  return delegate ? delegate->getNode() : nullptr;
}

}  // namespace

GameFinishPage::GameFinishPage(int roleIndex, uilib::BasWidget* parent)
    : roleIndex(roleIndex), pageSize(parent->getAnchoredWidth(), parent->getAnchoredHeight()) {
  parent->addChild(this, 1);
  setName("finishPage");
  setFill("parent");
  setBlockEvent(true);
  initActions();
  PageStyle::addBackdrop(this, pageSize);
  addButtons();
  addScore();
  addGold();
  addTitle();
  addRoleRank();
  addHistoryRank();
  addRestingRoleAndVerdict();
  bookGold();
  popupHost = new uilib::BasWidget();
  addChild(popupHost, kPopupZ);
  popupHost->setName("popupHost");
  popupHost->setFill("parent");
}

// In from above in 0.4 s; out upwards in 0.2 s.
void GameFinishPage::initActions() {
  moveInAction = PageStyle::moveAction("movein", 3, 0, 0.4f);
  moveOutAction = PageStyle::moveAction("moveout", 3, 0, 0.2f);
  moveOutAction->setFinishCB(this, &GameFinishPage::onMoveOutFinished, this);
}

void GameFinishPage::addButtons() {
  struct Button {
    const char* name;
    const char* skin;
    void (GameFinishPage::*onClick)(stage::Node*, void*);
  } buttons[] = {
      {"returnMenu", "returnmenu", &GameFinishPage::onMainMenuClicked},
      {"shop", "shopbutton", &GameFinishPage::onShopClicked},
      {"restart", "restart", &GameFinishPage::onRestartClicked},
  };
  std::string previous;
  for (const Button& made : buttons) {
    auto* button = new uilib::BasButton();
    button->setButtonInfo("", kSmallFont, made.skin, {0, 0}, stage::Color::white());
    button->setClickCB(this, made.onClick);
    addChild(button, 2);
    button->setName(made.name);
    if (previous.empty()) {
      button->setLeft("parent", AnchorType::Left);
      button->leftMargin = 20;
      button->setVertical("parent", 0.75f);
    } else {
      button->setLeft(previous, AnchorType::Right);
      button->leftMargin = 40;
      button->setVertical("returnMenu", 0.5f);
    }
    previous = made.name;
  }
}

uilib::BasWidget* GameFinishPage::addPicture(const std::string& name, const std::string& image) {
  uilib::BasWidget* picture = PageStyle::picture(image);
  addChild(picture, 2);
  picture->setName(name);
  return picture;
}

// A number in the big font, right of besidePicture with their bottom edges aligned.
uilib::BasWidget* GameFinishPage::addNumber(const std::string& name, int value, float scale,
                                            const std::string& besidePicture) {
  stage::BitmapLabel* label = stage::BitmapLabel::create(std::to_string(value), kBigFont);
  uilib::BasWidget* number = label ? new uilib::BasNodeDelegateWidget(label, scale) : new uilib::BasWidget();
  addChild(number, 2);
  number->setName(name);
  alignRightOf(number, besidePicture, 20);
  return number;
}

void GameFinishPage::addScore() {
  score = GameGenerator::getInstance()->getRunDistance();
  uilib::BasWidget* picture = addPicture("scoreText", "quenz/finish/scoretext.png");
  picture->setLeft("parent", AnchorType::Left);
  picture->leftMargin = 20;
  picture->setVertical("parent", 0.3f);
  addNumber("scoreLabel", score, 1.5f, "scoreText");
}

void GameFinishPage::addGold() {
  gold = MapNpcMgr::getInstance()->getRoundGold();
  uilib::BasWidget* picture = addPicture("goldText", "quenz/finish/goldtxt.png");
  picture->setLeft("parent", AnchorType::Left);
  picture->leftMargin = 40;
  picture->setTop("scoreText", AnchorType::Bottom);
  picture->topMargin = 60;
  addNumber("goldLabel", gold, 1, "goldText");
}

void GameFinishPage::addTitle() {
  uilib::BasWidget* picture = addPicture("titleText", "quenz/finish/titletxt.png");
  picture->setLeft("parent", AnchorType::Left);
  picture->leftMargin = 60;
  picture->setTop("goldText", AnchorType::Bottom);
  picture->topMargin = 60;
  int title = 1, medal = 1;
  GateMgr::getInstance()->getTitleMedalByScore(score, title, medal);
  uilib::BasWidget* earned = addPicture("title", "quenz/title/title" + std::to_string(title) + ".png");
  alignRightOf(earned, "titleText", 20);
}

void GameFinishPage::addRoleRank() {
  rolePlace = GateMgr::getInstance()->addRoleSaveNum(roleIndex, score);
  if (rolePlace >= kBadgedRolePlaces) return;
  addBadge("roleRank", "rolerank", rolePlace, 30, &GameFinishPage::onRoleRecordClicked);
}

void GameFinishPage::addHistoryRank() {
  historyPlace = GateMgr::getInstance()->addHistoryRecordScore(score);
  if (!isGoodRun()) return;
  addBadge("historyRank", "historyrank", historyPlace, 240, &GameFinishPage::onHistoryRecordClicked);
}

// The rank button margin right of the score and its pulsing badge right of it;
// both open the same record page.
void GameFinishPage::addBadge(const std::string& button, const char* skin, int place, float margin,
                              void (GameFinishPage::*onClick)(stage::Node*, void*)) {
  auto* rank = new uilib::BasButton();
  rank->setButtonInfo("", kBigFont, skin, {0, 0}, stage::Color::white());
  rank->setClickCB(this, onClick);
  addChild(rank, 2);
  rank->setName(button);
  alignRightOf(rank, "scoreLabel", margin);
  uilib::BasWidget* badge = addPicture(button + "Badge", badgeImage(place));
  badge->setLeft(button, AnchorType::Right);
  badge->leftMargin = 10;
  badge->setVertical(button, 0.5f);
  badge->setCanTouch(true);
  badge->setClickCB(this, onClick);
  if (stage::Node* shown = shownNode(badge))
    shown->runAction(stage::RepeatForever::create(
        stage::Sequence::create(stage::ScaleTo::create(0.3f, 1.1f), stage::ScaleTo::create(0.2f, 1.0f))));
}

void GameFinishPage::addRestingRoleAndVerdict() {
  uilib::TouchNode* beside = RestingRole::add(this, roleIndex, RestingRole::Side::Right, 40);
  int n = static_cast<int>(lrand48() % 5) + 1;
  std::string image = std::string("quenz/finish/") + (isGoodRun() ? "goodtip" : "badtip") + std::to_string(n) + ".png";
  uilib::BasWidget* verdict = addPicture("verdict", image);
  if (beside) {
    verdict->setRight(beside->getName(), AnchorType::Left);
    verdict->rightMargin = -10;
  } else {
    verdict->setHorizontal("parent", 0.75f);
  }
  verdict->setVertical("parent", 0.25f);
  if (stage::Node* shown = shownNode(verdict)) {
    shown->setScale(0.2f);
    shown->runAction(stage::Sequence::create(stage::Delay::create(0.4f), stage::ScaleTo::create(0.3f, 1.0f)));
  }
}

void GameFinishPage::bookGold() {
  GateMgr::getInstance()->buyGold(gold, true);
  GateMgr::getInstance()->saveUserInfo();
}

void GameFinishPage::backPressed() {
  const std::vector<stage::Node*>& pages = popupHost->getChildren();
  for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
    if (auto* popup = dynamic_cast<PopupPage*>(*page)) {
      popup->closePage();
      return;
    }
  }
  onMainMenuClicked(this, nullptr);
}

void GameFinishPage::leave(int action) {
  if (exitAction != 0) return;
  SoundMgr::getInstance()->playEffect(6);
  exitAction = action;
  moveOut();
}

void GameFinishPage::onMainMenuClicked(stage::Node*, void*) { leave(kExitMenu); }

void GameFinishPage::onRestartClicked(stage::Node*, void*) { leave(kExitRestart); }

// The shop and the record pages come with their own classes.
void GameFinishPage::onShopClicked(stage::Node*, void*) { SoundMgr::getInstance()->playEffect(6); }

void GameFinishPage::onHistoryRecordClicked(stage::Node*, void*) {}

void GameFinishPage::onRoleRecordClicked(stage::Node*, void*) {}

void GameFinishPage::onMoveOutFinished(stage::Node*, void*) {
  stage::Ref<GameFinishPage> keep(this);
  if (exitAction == kExitMenu) menuListener(nullptr);
  if (exitAction == kExitRestart) restartListener(nullptr);
  if (parent()) parent()->delChild(this, true);
}
