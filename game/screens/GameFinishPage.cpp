/*
 * Builds the result page top to bottom and books the run as it goes. The constructor's order
 * carries data: addScore and addGold read the run's numbers into fields, the title and both ranks
 * use the score, the verdict needs the history place, and bookGold needs the gold. Widgets are
 * placed relative to siblings by name, so a widget's name is part of the layout. Menu and restart
 * record their choice in exitAction, the base class closes the page, and pageClosed then calls the
 * matching listener. The shop and record pages open on popupHost and leave exitAction alone.
 */
#include "game/screens/GameFinishPage.h"

#include <cstdlib>

#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/actors/MapNpcMgr.h"
#include "game/menus/HistoryRecordWidget.h"
#include "game/menus/ScoreRecordWidget.h"
#include "game/progress/GateMgr.h"
#include "game/progress/ShopPage.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/FocusNavigator.h"
#include "game/world/GameGenerator.h"

using uilib::AnchorType;

namespace {

const char* const kBigFont = "fonts/uifontbig.fnt";
const char* const kSmallFont = "fonts/uifontsmall.fnt";
// Exit codes start at 1 because 0 in exitAction means that nothing has been chosen yet.
constexpr int kExitMenu = 1;
constexpr int kExitRestart = 2;
constexpr int kBadgedRolePlaces = 3;
constexpr int kPopupZ = 100;
// The left edge of the rows in the frame: just inside the scenery's panel.
constexpr float kRowsLeft = 240;

// Places count from 0: place 0 gets rank1, places 1 and 2 get rank3, and places 3 and 4, which
// only the history rank can show, get rank5.
const char* badgeImage(int place) {
  if (place == 0) return "quenz/rank/rank1.png";
  return place <= 2 ? "quenz/rank/rank3.png" : "quenz/rank/rank5.png";
}

void alignRightOf(uilib::TouchNode* node, const std::string& other, float margin) {
  node->setLeft(other, AnchorType::Right);
  node->leftMargin = margin;
  node->setBottom(other, AnchorType::Bottom);
}

// Gives null for a widget that isn't a node delegate, so callers skip the animation and keep the
// widget.
stage::Node* shownNode(uilib::BasWidget* widget) {
  auto* delegate = dynamic_cast<uilib::BasNodeDelegateWidget*>(widget);
  return delegate ? delegate->getNode() : nullptr;
}

}  // namespace

GameFinishPage::GameFinishPage(int roleIndex, uilib::BasWidget* parent) : BasPageWidget(parent), roleIndex(roleIndex) {
  setName("finishPage");
  initActions();
  buildBackdrop();
  addButtons();
  addScore();
  addGold();
  addTitle();
  addRoleRank();
  addHistoryRank();
  addRestingRoleAndVerdict();
  // Comes after the role total and the history record were added, so the save inside follows all
  // three bookings.
  bookGold();
  popupHost = new uilib::BasWidget();
  addChild(popupHost, kPopupZ);
  popupHost->setName("popupHost");
  popupHost->setFill("parent");
}

// In from above in 0.4 s; out upwards in 0.2 s.
void GameFinishPage::initActions() {
  setStandardActions();
  moveInAction->ease = 0;
  moveInAction->duration = 0.4f;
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
    frame->addChild(button, 2);
    button->setName(made.name);
    // The first button is placed against the frame and fixes the row's height; each later one
    // hangs 40 to the right of the one before. The chain is returnMenu, shop, restart, so renaming
    // or reordering entries moves the row.
    if (previous.empty()) {
      button->setLeft("parent", AnchorType::Left);
      button->leftMargin = kRowsLeft;
      button->setVertical("parent", 0.75f);
    } else {
      button->setLeft(previous, AnchorType::Right);
      button->leftMargin = 40;
      button->setVertical("returnMenu", 0.5f);
    }
    previous = made.name;
    // A key or a controller starts on restart: one press runs again.
    if (made.onClick == &GameFinishPage::onRestartClicked) uilib::FocusNavigator::getInstance()->setPreferred(button);
  }
}

uilib::BasWidget* GameFinishPage::addNamedPicture(const std::string& name, const std::string& image) {
  uilib::BasWidget* picture = addPicture(frame, image);
  picture->setName(name);
  return picture;
}

// A number in the big font, right of besidePicture with their bottom edges aligned.
uilib::BasWidget* GameFinishPage::addNumber(const std::string& name, int value, float scale,
                                            const std::string& besidePicture) {
  uilib::BasWidget* number = addLabel(frame, std::to_string(value), kBigFont, stage::Color::white(), scale);
  number->setName(name);
  alignRightOf(number, besidePicture, 20);
  return number;
}

void GameFinishPage::addScore() {
  // Read once and kept, so the label, the title and both records work from the same number.
  score = GameGenerator::getInstance()->getRunDistance();
  uilib::BasWidget* picture = addNamedPicture("scoreText", "quenz/finish/scoretext.png");
  picture->setLeft("parent", AnchorType::Left);
  picture->leftMargin = kRowsLeft;
  picture->setVertical("parent", 0.3f);
  addNumber("scoreLabel", score, 1.5f, "scoreText");
}

void GameFinishPage::addGold() {
  gold = MapNpcMgr::getInstance()->getRoundGold();
  uilib::BasWidget* picture = addNamedPicture("goldText", "quenz/finish/goldtxt.png");
  picture->setLeft("parent", AnchorType::Left);
  // Each row is indented 20 more than the one above: 240 for the score, 260 for the gold, 280 for
  // the title.
  picture->leftMargin = kRowsLeft + 20;
  picture->setTop("scoreText", AnchorType::Bottom);
  picture->topMargin = 60;
  addNumber("goldLabel", gold, 1, "goldText");
}

void GameFinishPage::addTitle() {
  uilib::BasWidget* picture = addNamedPicture("titleText", "quenz/finish/titletxt.png");
  picture->setLeft("parent", AnchorType::Left);
  picture->leftMargin = kRowsLeft + 40;
  picture->setTop("goldText", AnchorType::Bottom);
  picture->topMargin = 60;
  // The call fills both values, but only title chooses a picture: 3 shows quenz/title/title3.png.
  int title = 1, medal = 1;
  GateMgr::getInstance()->getTitleMedalByScore(score, title, medal);
  uilib::BasWidget* earned = addNamedPicture("title", "quenz/title/title" + std::to_string(title) + ".png");
  alignRightOf(earned, "titleText", 20);
}

void GameFinishPage::addRoleRank() {
  // The run is booked before the test below, so a role outside the first three places still has
  // its score added; it just gets no badge.
  rolePlace = GateMgr::getInstance()->addRoleSaveNum(roleIndex, score);
  if (rolePlace >= kBadgedRolePlaces) return;
  addBadge("roleRank", "rolerank", rolePlace, 30, &GameFinishPage::onRoleRecordClicked);
}

void GameFinishPage::addHistoryRank() {
  historyPlace = GateMgr::getInstance()->addHistoryRecordScore(score);
  // isGoodRun reads historyPlace, so the record has to be added first. Places 0 to 4 pass; -1 and
  // 5 or more show no badge.
  if (!isGoodRun()) return;
  // Both rank buttons are measured from scoreLabel, 30 and 240 to its right, so this one keeps its
  // position when the role badge is absent.
  addBadge("historyRank", "historyrank", historyPlace, 240, &GameFinishPage::onHistoryRecordClicked);
}

// The rank button margin right of the score and its pulsing badge right of it;
// both open the same record page.
void GameFinishPage::addBadge(const std::string& button, const char* skin, int place, float margin,
                              void (GameFinishPage::*onClick)(stage::Node*, void*)) {
  auto* rank = new uilib::BasButton();
  rank->setButtonInfo("", kBigFont, skin, {0, 0}, stage::Color::white());
  rank->setClickCB(this, onClick);
  frame->addChild(rank, 2);
  rank->setName(button);
  alignRightOf(rank, "scoreLabel", margin);
  // The badge's name is derived from the button's, as in "historyRankBadge"; history place 4 shows
  // rank5.png.
  uilib::BasWidget* badge = addNamedPicture(button + "Badge", badgeImage(place));
  badge->setLeft(button, AnchorType::Right);
  badge->leftMargin = 10;
  badge->setVertical(button, 0.5f);
  // The badge is a plain picture, so touch is switched on explicitly for its click callback.
  badge->setCanTouch(true);
  badge->setClickCB(this, onClick);
  // One pulse takes 0.5 s and ends at scale 1.0, where the next begins, so the loop has no jump.
  if (stage::Node* shown = shownNode(badge))
    shown->runAction(stage::RepeatForever::create(
        stage::Sequence::create(stage::ScaleTo::create(0.3f, 1.1f), stage::ScaleTo::create(0.2f, 1.0f))));
}

// The resting hero at the right, beside the scenery's panel; the verdict left of
// its head (role 1) or its animation, above the score's row.
void GameFinishPage::addRestingRoleAndVerdict() {
  // Returns the name of the widget the verdict is placed against. The call must also have put a
  // child named "roleBody" into frame, because the next lines position it.
  std::string beside = addSeatedRole(frame, roleIndex);
  uilib::TouchNode* body = frame->getChildByName("roleBody");
  body->setRight("parent", AnchorType::Right);
  body->rightMargin = 20;
  body->setVertical("parent", 0.38f);
  // The remainder is 0 to 4, so n is 1 to 5: a draw of 7 gives 2, then 3, and a good run shows
  // goodtip3.png.
  int n = static_cast<int>(lrand48() % 5) + 1;
  std::string image = std::string("quenz/finish/") + (isGoodRun() ? "goodtip" : "badtip") + std::to_string(n) + ".png";
  uilib::BasWidget* verdict = addNamedPicture("verdict", image);
  verdict->setRight(beside, AnchorType::Left);
  // The negative margin lets the verdict overlap its neighbour by 10.
  verdict->rightMargin = -10;
  verdict->setVertical("parent", 0.14f);
  if (stage::Node* shown = shownNode(verdict)) {
    // The verdict starts at a fifth of its size and waits 0.4 s, as long as the page's move-in
    // lasts, so it grows once the page has arrived.
    shown->setScale(0.2f);
    shown->runAction(stage::Sequence::create(stage::Delay::create(0.4f), stage::ScaleTo::create(0.3f, 1.0f)));
  }
}

void GameFinishPage::bookGold() {
  GateMgr::getInstance()->buyGold(gold, true);
  GateMgr::getInstance()->saveUserInfo();
}

void GameFinishPage::closePage() {
  // Fills in the menu only when no choice was made; leave has already set exitAction, so a restart
  // stays a restart.
  if (exitAction == 0) exitAction = kExitMenu;
  BasPageWidget::closePage();
}

void GameFinishPage::leave(int action) {
  // While the page is moving out, a second press would otherwise replace the choice, turning a
  // restart into a return to the menu.
  if (isClosing()) return;
  SoundMgr::getInstance()->playEffect(6);
  exitAction = action;
  closePage();
}

void GameFinishPage::onMainMenuClicked(stage::Node*, void*) { leave(kExitMenu); }

void GameFinishPage::onRestartClicked(stage::Node*, void*) { leave(kExitRestart); }

void GameFinishPage::onShopClicked(stage::Node*, void*) {
  SoundMgr::getInstance()->playEffect(6);
  new ShopPage(popupHost, true);
  // The shop was created after the host was last laid out, so the host is laid out again to place
  // it.
  popupHost->layout(true);
}

void GameFinishPage::onHistoryRecordClicked(stage::Node*, void*) {
  SoundMgr::getInstance()->playEffect(6);
  openOn<HistoryRecordWidget>(popupHost);
}

void GameFinishPage::onRoleRecordClicked(stage::Node*, void*) {
  SoundMgr::getInstance()->playEffect(6);
  openOn<ScoreRecordWidget>(popupHost);
}

// Runs once the page has moved out, so exitAction must keep its value from closePage until here: 1
// calls the menu listener, 2 the restart listener.
void GameFinishPage::pageClosed() {
  if (exitAction == kExitMenu) menuListener(nullptr);
  if (exitAction == kExitRestart) restartListener(nullptr);
}
