/*
 * Keeps the score of a run and passes damage, healing, mp and revives on to the head, which holds
 * the role's actual state. The counting flag gates both kills and damage; starting and resuming
 * set it, while ending, pausing and a deadly hit clear it. setGameInfo() must come first in a run,
 * since it creates the head, and until then the calls that need one do nothing or return a neutral
 * value. Tips run beside this as a single self-removing node tracked by tipNode.
 */
#include "game/screens/PanelWidget.h"

#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "game/resources/LangDef.h"
#include "game/resources/UiResMgr.h"
#include "game/screens/GameHeadRole.h"
#include "game/shell/GameBoard.h"

namespace {

constexpr int kTipZ = 100;
constexpr int kGoodTipText = 50;
constexpr int kBadTipText = 54;
// Where a tip shows: 200 right of and 100 below the portrait's centre.
constexpr float kTipX = 310;
constexpr float kTipBelowTop = 160;

}  // namespace

PanelWidget::PanelWidget(GameBoard* board, uilib::BasWidget* parent) : gameBoard(board) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
}

void PanelWidget::setGameInfo(int roleIndex) {
  delAllChild();
  headRole = nullptr;
  score = failedScore = 0;
  if (tipNode) tipNode->removeFromParent(true);
  tipNode = nullptr;
  headRole = new GameHeadRole(this, gameBoard);
  headRole->setName("headRole");
  headRole->setRole(roleIndex);
  layout(true);
}

void PanelWidget::startPanelTask() { resumeGame(); }

void PanelWidget::endPanelTask() { pauseGame(); }

void PanelWidget::pauseGame() {
  // The flag stops kills and damage here, while the head's own tick has to be paused separately.
  counting = false;
  if (headRole) headRole->pauseTick();
}

void PanelWidget::resumeGame() {
  counting = true;
  if (headRole) headRole->resumeTick();
}

void PanelWidget::addScore(int) {
  if (counting) ++score;
}

bool PanelWidget::getHurt(int, int damage) {
  // Hits outside counting report true, as if survived, so after the deadly hit has returned false
  // once, later hits do not report the death again.
  if (!counting || !headRole) return true;
  headRole->getHurt(damage);
  if (headRole->getRoleState().currHp > 0) return true;
  counting = false;
  return false;
}

void PanelWidget::addLife(int n) {
  if (headRole) headRole->addHp(n);
}

int PanelWidget::getFreeReviveNum() const { return headRole ? headRole->getRevive() : 0; }

void PanelWidget::useFreeReviveNum() {
  if (headRole) headRole->useRevive();
}

void PanelWidget::useMp(int n) {
  if (headRole) headRole->useMp(n);
}

bool PanelWidget::isRoleSkillEnable() const { return headRole && headRole->isRoleSkillEnable(); }

int PanelWidget::getStar() const {
  // Guards the division below. The bounds are exclusive: 2 failed against 10 kills is 0.2 and
  // gives 2 stars, while 3 against 10 is 0.3 and gives 1.
  if (score == 0) return 1;
  float ratio = static_cast<float>(failedScore) / static_cast<float>(score);
  if (ratio < 0.1f) return 3;
  return ratio < 0.3f ? 2 : 1;
}

void PanelWidget::taskFailedFromTaskWidget() {
  if (gameBoard) gameBoard->reviveGame();
}

void PanelWidget::taskSuccessFromTaskWidget() {
  if (gameBoard) gameBoard->finishGame();
}

void PanelWidget::showGoodTip() { showTip(true); }

void PanelWidget::showBadTip() { showTip(false); }

void PanelWidget::showTip(bool good) {
  // A tip asked for while another shows is dropped, not queued; onTipFinished() clears tipNode and
  // so lets the next one in.
  if (tipNode) return;
  tipNode = getRandTip(good);
  if (!tipNode) return;
  addChild(tipNode, kTipZ);
  stage::Size size = layoutSpaceSize();
  tipNode->setPosition(kTipX, size.height - kTipBelowTop);
  tipNode->setRotation(-20);
  tipNode->setScale(0.4f);
  // A good tip lasts 0.15 + 0.15 + 0.4 = 0.7 seconds, a bad one 0.1 + 0.1 + 0.3 = 0.5.
  float grow = good ? 0.15f : 0.1f;
  float fade = good ? 0.4f : 0.3f;
  tipNode->runAction(stage::Sequence::create(stage::ScaleTo::create(grow, 1.5f), stage::ScaleTo::create(grow, 1.4f),
                                             stage::FadeOut::create(fade),
                                             stage::CallFunc::create(stage::Callback(this, &PanelWidget::onTipFinished))));
}

stage::Node* PanelWidget::getRandTip(bool good) {
  stage::Sprite* tip = stage::Sprites::create(good ? "data/goodbg.png" : "data/badbg.png");
  if (!tip) return nullptr;
  // The remainder is 0 to 3, so good tips use text ids 50 to 53 and bad ones 54 to 57; the two
  // ranges touch, so adding a text to the first would run into the second.
  int id = (good ? kGoodTipText : kBadTipText) + static_cast<int>(lrand48() % 4);
  LangDef* lang = UiResMgr::getInstance()->getLangDef();
  // Without the language table or the font the tip still shows, as a bare background.
  if (lang) {
    stage::BitmapLabel* text = stage::BitmapLabel::create(lang->getStringById(id), "fonts/uifontintro.fnt");
    if (text) {
      stage::Size size = tip->getContentSize();
      text->setPosition(size.width / 2, size.height / 2);
      tip->addChild(text);
    }
  }
  return tip;
}

void PanelWidget::onTipFinished(stage::Node*, void*) {
  if (tipNode) tipNode->removeFromParent(true);
  tipNode = nullptr;
}
