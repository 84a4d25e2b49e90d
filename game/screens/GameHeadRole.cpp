/*
 * Keeps a run's life, mp and revive counters and shows the first two as bars. setRole copies the
 * role's record into roleState and rebuilds the widgets under headRoot; it must run before the
 * counters mean anything. Hits, healing, mp use and the scheduled tick change a counter first,
 * then moveBar eases the bar after it, so game rules read the counters and not the drawn bars. A
 * role without mana has an empty mpBar, and the code tests its null bar pointer to recognise that.
 * Whether a flash is running is stored nowhere but in the flare's visibility.
 */
#include "game/screens/GameHeadRole.h"

#include <algorithm>

#include "engine/actions/ProgressTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"
#include "game/shell/GameBoard.h"
#include "game/ui/BasNodeDelegateWidget.h"

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kHpFlashPercent = 34;
constexpr int kSkillMp = 32;
constexpr int kTickHp = 2;
constexpr int kTickMp = 5;
constexpr int kFullMp = 100;
// Marks a bar's easing action so that moveBar can replace it without stopping the bar's other
// actions.
constexpr int kBarTag = 0x4850;

stage::RepeatForever* pulse(float up, float upX, float upY, float down) {
  return stage::RepeatForever::create(
      stage::Sequence::create(stage::ScaleTo::create(up, upX, upY), stage::ScaleTo::create(down, 1.0f)));
}

uilib::BasWidget* imageWidget(const std::string& image) {
  stage::Sprite* sprite = stage::Sprites::create(image);
  // A missing image still yields a widget, so callers can name and position it without a test.
  return sprite ? new uilib::BasNodeDelegateWidget(sprite, stage::Size()) : new uilib::BasWidget();
}

}  // namespace

GameHeadRole::GameHeadRole(uilib::BasWidget* parent, GameBoard* board) : gameBoard(board) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
  // Everything setRole rebuilds hangs under headRoot, so clearing its children replaces the whole
  // head at once.
  headRoot = new uilib::BasWidget();
  addChild(headRoot, 1);
  headRoot->setFill("parent");
  schedule(&GameHeadRole::addMpCB, kTickSeconds, kRepeatForever, kTickSeconds);
}

void GameHeadRole::setRole(int roleIndex) {
  headRoot->delAllChild();
  // The old Bar structs point at the children just removed, so they are reset before use. This
  // also leaves mpBar empty for role 1, which gets no new one below.
  hpBar = mpBar = Bar();
  const RoleDef* def = GateMgr::getInstance()->getRoleDef(roleIndex);
  // Assigns just the RoleDef part of roleState, from the record or from defaults when there is
  // none; the three run counters are set separately below.
  static_cast<RoleDef&>(roleState) = def ? *def : RoleDef();
  roleState.currHp = roleState.hp;
  roleState.reviveLeft = roleState.reviveNum;
  roleState.mp = 0;
  uilib::BasWidget* portrait = imageWidget("quenz/menu/" + roleState.name + "_por.png");
  headRoot->addChild(portrait, 1);
  portrait->setName("portrait");
  portrait->setTop("parent", uilib::AnchorType::Top);
  portrait->setLeft("parent", uilib::AnchorType::Left);
  portrait->leftMargin = 10;
  hpBar = makeBar("quenz/hp/hpbar.png", "quenz/hp/hpicon.png", 100);
  hpBar.widget->setName("hpBar");
  hpBar.widget->setTop("parent", uilib::AnchorType::Top);
  hpBar.widget->setLeft("parent", uilib::AnchorType::Left);
  hpBar.widget->topMargin = 12;
  hpBar.widget->leftMargin = 200;
  if (roleIndex != 1) {
    mpBar = makeBar("quenz/hp/mpbar.png", "quenz/hp/mpicon.png", 0);
    mpBar.widget->setName("mpBar");
    mpBar.widget->setTop("hpBar", uilib::AnchorType::Top);
    mpBar.widget->setLeft("hpBar", uilib::AnchorType::Right);
    mpBar.widget->leftMargin = 100;
  }
  headRoot->layout(true);
}

GameHeadRole::Bar GameHeadRole::makeBar(const char* barImage, const char* iconImage, float percent) {
  Bar made;
  made.background = stage::Sprites::create("quenz/hp/hpbg.png");
  // Without a background the caller still gets a plain widget to place, while the null bar and
  // flare turn moveBar and the flashes into no-ops.
  if (!made.background) {
    made.widget = new uilib::BasWidget();
    headRoot->addChild(made.widget, 1);
    return made;
  }
  made.widget = new uilib::BasNodeDelegateWidget(made.background, stage::Size());
  headRoot->addChild(made.widget, 1);
  stage::Size size = made.background->getContentSize();
  made.flare = stage::Sprites::create("quenz/hp/bgflare.png");
  if (made.flare) {
    made.flare->setPosition(size.width / 2, size.height / 2);
    made.flare->setVisible(false);
    made.background->addChild(made.flare, -1);
  }
  if (stage::Sprite* fill = stage::Sprites::create(barImage)) {
    made.bar = stage::ProgressBar::create(fill);
    made.bar->setType(stage::ProgressBar::Type::Bar);
    made.bar->setAnchorPoint({0, 0});
    made.bar->setPosition(0, 0);
    // The fill changes along its width only and is held at the left edge, so losing life shortens
    // it from the right.
    made.bar->setMidpoint({0, 1});
    made.bar->setBarChangeRate({1, 0});
    made.bar->setPercentage(percent);
    made.background->addChild(made.bar, 1);
  }
  made.icon = stage::Sprites::create(iconImage);
  if (made.icon) {
    made.icon->setPosition(0, size.height / 2);
    made.background->addChild(made.icon, 2);
  }
  return made;
}

void GameHeadRole::moveBar(const Bar& bar, float percent) {
  if (!bar.bar) return;
  // A hit can land while the bar is still easing from the last one; two easing actions at once
  // would pull it towards different targets.
  bar.bar->stopActionByTag(kBarTag);
  stage::Action* move = stage::ProgressTo::create(kBarSeconds, percent);
  move->setTag(kBarTag);
  bar.bar->runAction(move);
}

// The float factor keeps fractions: 35 of 102 hp is about 34.3 and not 34, which matters at the
// flash limit. A role with no hp gives 0 and avoids the division.
float GameHeadRole::hpPercentOf(int hp) const { return roleState.hp > 0 ? hp * 100.0f / roleState.hp : 0; }

void GameHeadRole::getHurt(int damage) {
  roleState.currHp = std::max(roleState.currHp - damage, 0);
  // A bar at 100 % drops at once to 99 % so that the first hit shows.
  if (hpBar.bar && hpBar.bar->getPercentage() >= 100) hpBar.bar->setPercentage(99);
  float percent = hpPercentOf(roleState.currHp);
  moveBar(hpBar, percent);
  // Judged by the counter's target, so the flash starts with the hit and doesn't wait 0.5 s for
  // the bar.
  if (percent <= kHpFlashPercent) startHpFlash();
}

void GameHeadRole::addHp(int n) {
  if (roleState.currHp >= roleState.hp) return;
  // -1 is replaced by the full amount and the min below trims it: at 40 of 100 hp the sum is 140,
  // kept as 100.
  if (n == -1) n = roleState.hp;
  roleState.currHp = std::min(roleState.currHp + n, roleState.hp);
  float percent = hpPercentOf(roleState.currHp);
  moveBar(hpBar, percent);
  // Exactly 34 % keeps flashing, matching the "or less" test in getHurt.
  if (percent > kHpFlashPercent) endHpFlash();
}

void GameHeadRole::addMpCB(float) {
  addHp(kTickHp);
  // Healing above runs for each role; from here on a mana bar is needed. Returning at full mp also
  // means the flash is started once, on the tick that reaches 100.
  if (!mpBar.bar || roleState.mp >= kFullMp) return;
  roleState.mp += kTickMp;
  if (roleState.mp >= kFullMp) {
    roleState.mp = kFullMp;
    startMpFlash();
  }
  moveBar(mpBar, static_cast<float>(roleState.mp));
  // From 0, mp passes 32 on the seventh tick, at 35. Later ticks repeat the call until mp is full.
  if (roleState.mp > kSkillMp && gameBoard) gameBoard->enableRoleSkill();
}

void GameHeadRole::useMp(int n) {
  roleState.mp = std::max(roleState.mp - n, 0);
  moveBar(mpBar, static_cast<float>(roleState.mp));
  endMpFlash();
  // Spending 32 from 100 leaves 68 and the skill stays enabled; two more such uses leave 36, then
  // 4, and the last disables it.
  if (roleState.mp <= kSkillMp && gameBoard) gameBoard->disableRoleSkill();
}

void GameHeadRole::useRevive() { roleState.reviveLeft = std::max(roleState.reviveLeft - 1, 0); }

bool GameHeadRole::isRoleSkillEnable() const { return mpBar.bar && roleState.mp > kSkillMp; }

float GameHeadRole::getHpPercent() const { return hpBar.bar ? hpBar.bar->getPercentage() : 0; }

float GameHeadRole::getMpPercent() const { return mpBar.bar ? mpBar.bar->getPercentage() : 0; }

bool GameHeadRole::isHpFlashing() const { return hpBar.flare && hpBar.flare->isVisible(); }

bool GameHeadRole::isMpFlashing() const { return mpBar.flare && mpBar.flare->isVisible(); }

void GameHeadRole::pauseTick() { pauseSchedulerAndActions(); }

void GameHeadRole::resumeTick() { resumeSchedulerAndActions(); }

void GameHeadRole::startHpFlash() { startFlash(hpBar); }

void GameHeadRole::endHpFlash() { endFlash(hpBar); }

void GameHeadRole::startMpFlash() { startFlash(mpBar); }

void GameHeadRole::endMpFlash() { endFlash(mpBar); }

void GameHeadRole::startFlash(const Bar& bar) {
  // getHurt calls this on every hit at low life, so a running flash must not get a second set of
  // pulses. A bar without a flare doesn't flash at all.
  if (!bar.flare || bar.flare->isVisible()) return;
  bar.flare->setVisible(true);
  bar.flare->runAction(pulse(0.15f, 1.5f, 2.5f, 0.1f));
  if (bar.icon) bar.icon->runAction(pulse(0.1f, 1.5f, 1.5f, 0.1f));
  bar.background->runAction(pulse(0.15f, 1.2f, 1.2f, 0.1f));
}

// The pulses stop at their rest scale, so a flash never leaves a bar enlarged.
void GameHeadRole::endFlash(const Bar& bar) {
  if (!bar.flare || !bar.flare->isVisible()) return;
  for (stage::Node* node : {static_cast<stage::Node*>(bar.flare), static_cast<stage::Node*>(bar.icon),
                            static_cast<stage::Node*>(bar.background)}) {
    // The icon may have failed to load, as startFlash also allows for.
    if (!node) continue;
    // Stopping every action is harmless to the easing, which runs on the bar node, and that isn't
    // in this list.
    node->stopAllActions();
    node->setScale(1);
  }
  bar.flare->setVisible(false);
}
