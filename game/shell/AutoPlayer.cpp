#include "game/shell/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/SkillFloatSprite.h"
#include "game/screens/PropsItemDelegate.h"
#include "game/screens/PropsWidget.h"
#include "game/screens/ReviveWidget.h"
#include "game/screens/StartPage.h"
#include "game/shell/GameBoard.h"
#include "game/shell/GameRunMgr.h"
#include "game/world/GameCoreStatus.h"
#include "game/world/RunSpriteRole.h"
#include "game/ui/BasButton.h"

namespace {

// The finger that steers dashes, apart from the host's (0) and the board's taps (7).
constexpr int kSteerTouchId = 9;
// A drag of d points moves a dashing hero by d / 100 points a frame.
constexpr float kSteerGain = 20;
constexpr float kSteerLimit = 300;
constexpr float kSteerLookAhead = 800;
// A pickup gone from the manager within this distance of the hero was taken.
constexpr float kPickupReach = 40;
// Seconds of plain running before a prop is used, and between two.
constexpr float kPropPause = 20;
// The needle is stopped within this many degrees of the top factor's middle (180).
constexpr float kNeedleAim = 15;

AutoPlayer::Totals processTotals;

bool isKnockedBack(int status) {
  return status == GameCoreStatus::RoleUnderAttack || status == GameCoreStatus::RoleUnderAttackLeft;
}

bool isDashing(RunSpriteRole* hero) {
  return hero->isInEatGoldStatus() || hero->isInBigGodStatus() || hero->isInBigWheelStatus();
}

}  // namespace

AutoPlayer* AutoPlayer::create(GameBoard* board) {
  auto* player = new AutoPlayer(board);
  player->releaseLater();
  return player;
}

const AutoPlayer::Totals& AutoPlayer::totals() { return processTotals; }

void AutoPlayer::onEnter() {
  stage::Node::onEnter();
  scheduleUpdate();
}

RunForecast::Hero AutoPlayer::forecastHero(RunSpriteRole* hero) {
  RunForecast::Hero view;
  view.body = hero->getCollRect();
  view.goldReach = hero->getGoldAttractCollRect();
  view.runSpeedX = hero->getCurrSpeed().x;
  view.jumpSpeedX = hero->getRunSpeed().x;
  view.jumpSpeedY = hero->getJumpSpeed().y;
  return view;
}

void AutoPlayer::update(float dt) {
  countFail();
  pressButtons();
  if (!GameRunMgr::getInstance()->isInRun() || board->isPaused()) {
    endSteering();
    return;
  }
  RunSpriteRole* hero = board->getHero();
  if (!hero) return;
  forecast.observe(*MapNpcMgr::getInstance(), dt);
  count(hero);
  play(hero);
  sinceProp += dt;
  useProp(hero);
  useRoleSkill(hero);
}

// A revive offer that went away with the run ended was a time-out: the run failed.
void AutoPlayer::countFail() {
  bool offered = board->getReviveWidget() != nullptr;
  if (lastOffered && !offered && !GameRunMgr::getInstance()->isInRun()) ++processTotals.fails;
  lastOffered = offered;
}

void AutoPlayer::pressButtons() {
  StartPage* page = board->getStartPage();
  if (page && page->isReady() && page->isVisible()) pressStartNearTheTop();
  ReviveWidget* offer = board->getReviveWidget();
  if (offer && offer->isCounting() && offer->getReviveMode() == ReviveWidget::kFreeRevive) {
    ++processTotals.revives;
    offer->onHeartClicked(offer->getHeartButton(), nullptr);
  }
  uilib::BasButton* resume = board->getPropsWidget()->getResumeButton();
  if (resume && resume->isVisible()) board->getPropsWidget()->onResumeButtonClicked(resume, nullptr);
}

void AutoPlayer::pressStartNearTheTop() {
  StartPage* page = board->getStartPage();
  stage::Sprite* needle = page->getNeedle();
  float angle = needle ? std::fmod(needle->getRotation(), 360.0f) : 180;
  if (std::abs(angle - 180) <= kNeedleAim) page->onStartButtonClicked(page->getStartButton(), nullptr);
}

void AutoPlayer::play(RunSpriteRole* hero) {
  if (hero->isInEatGoldStatus() || hero->isInBigWheelStatus()) {
    steerDash(hero);
    return;
  }
  endSteering();
  if (hero->isInRunStatus() && forecast.shouldJumpNow(forecastHero(hero))) board->tap();
}

// One idle prop in stock every few seconds of plain running, away from bosses.
void AutoPlayer::useProp(RunSpriteRole* hero) {
  if (sinceProp < kPropPause || !hero->isInRunStatus() || MapNpcMgr::getInstance()->isInBossMode()) return;
  PropsWidget* bar = board->getPropsWidget();
  for (size_t slot = 0; slot < bar->getItemCount(); ++slot) {
    PropsItemDelegate* item = bar->getItemAt(slot);
    if (!item->hasCount() || !item->isEnabled() || !item->canTouch()) continue;
    sinceProp = 0;
    ++processTotals.props;
    board->onKeyPressed(std::to_string(slot + 1));
    return;
  }
}

void AutoPlayer::useRoleSkill(RunSpriteRole* hero) {
  uilib::BasButton* skill = board->getPropsWidget()->getSkillButton();
  if (!skill || !skill->isVisible() || !hero->isInRunStatus() || !board->isRoleSkillEnable()) return;
  ++processTotals.skills;
  board->roleSkillClicked();
}

// Holds a finger down and drags it towards the height of the coins ahead.
void AutoPlayer::steerDash(RunSpriteRole* hero) {
  stage::Vec2 hand(board->getTargetScreenRate() * board->getContentSize().width, board->getContentSize().height / 2);
  if (!steering) {
    stage::TouchDispatcher::shared().touchBegan(kSteerTouchId, hand);
    steering = true;
  }
  stage::Vec2 at = hero->getRolePos();
  float target = forecast.coinHeightAhead(at.x, kSteerLookAhead, at.y);
  float drag = std::clamp((target - at.y) * kSteerGain, -kSteerLimit, kSteerLimit);
  stage::TouchDispatcher::shared().touchMoved(kSteerTouchId, {hand.x, hand.y + drag});
}

void AutoPlayer::endSteering() {
  if (!steering) return;
  steering = false;
  stage::TouchDispatcher::shared().touchEnded(kSteerTouchId, {0, 0});
}

void AutoPlayer::count(RunSpriteRole* hero) {
  MapNpcMgr* npcs = MapNpcMgr::getInstance();
  int status = hero->getRoleStatus();
  if (isKnockedBack(status) && !isKnockedBack(lastStatus)) ++processTotals.hits;
  bool dashing = isDashing(hero);
  if (dashing && !lastDashing) ++processTotals.dashes;
  if (npcs->isInBossMode() && !lastBossMode) ++processTotals.bosses;
  if (board->isChangingScene() && !lastChangingScene) ++processTotals.scenes;
  int roundGold = npcs->getRoundGold();
  processTotals.gold += roundGold >= lastRoundGold ? roundGold - lastRoundGold : roundGold;
  int greenKills = npcs->getGameGoal().killGreenNum;
  if (greenKills > lastGreenKills && !dashing && !hero->isInSkillStatus() && !hero->isInAttackStatus())
    processTotals.stomps += greenKills - lastGreenKills;
  countPickups();
  lastHeroRect = hero->getCollRect();
  lastStatus = status;
  lastDashing = dashing;
  lastBossMode = npcs->isInBossMode();
  lastChangingScene = board->isChangingScene();
  lastRoundGold = roundGold;
  lastGreenKills = greenKills;
}

// A pickup that left the manager's set since the last frame while it lay by
// the hero was taken (as the hero stood then: a dash it starts moves the hero).
void AutoPlayer::countPickups() {
  const auto& now = MapNpcMgr::getInstance()->getSkillFloats();
  const stage::Rect& heroRect = lastHeroRect;
  stage::Rect reach(heroRect.origin - stage::Vec2(kPickupReach, kPickupReach),
                    stage::Size(heroRect.size.width + 2 * kPickupReach, heroRect.size.height + 2 * kPickupReach));
  for (const auto& [key, box] : lastPickups) {
    // Compared as addresses: a pickup taken may be freed, and the set's order reads its object.
    bool gone = std::none_of(now.begin(), now.end(), [taken = key](SkillFloatSprite* p) { return p == taken; });
    if (gone && box.intersectsRect(reach)) ++processTotals.pickups;
  }
  lastPickups.clear();
  for (SkillFloatSprite* pickup : now) lastPickups.emplace_back(pickup, pickup->boundingBox());
}
