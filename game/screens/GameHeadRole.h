#pragma once
// The hero's head in the top-left corner of a run: the role's portrait, the
// life (hp) bar and, for roles 2 to 4, the mana (mp) bar that pays for the
// role's own skill. It keeps the run's counters of life, free revives and mp.
// Every 2 s it heals 2 hp and adds 5 mp (while the run is not paused); at 34 %
// life or less the hp bar flashes, and a full mp bar flashes.
//   event            result
//   getHurt(d)       hp - d (not below 0), the bar eases down over 0.5 s
//   addHp(n)         nothing at full life; n = -1 refills; above 34 % the flash ends
//   tick (2 s)       addHp(2); mp + 5 up to 100; mp > 32: the board enables the skill
//   useMp(n)         mp - n (not below 0); mp <= 32: the board disables the skill
// Made anew by the panel for every run; the board may be null (tests).
#include "game/progress/RoleDef.h"
#include "game/ui/BasWidget.h"

class GameBoard;

namespace stage {
class ProgressBar;
class Sprite;
}  // namespace stage

class GameHeadRole : public uilib::BasWidget {
 public:
  // The role's record for one run: its RoleDef and the run's three counters.
  struct RoleState : RoleDef {
    int currHp = 0;
    int reviveLeft = 0;
    int mp = 0;  // 0 to 100
  };
  static constexpr float kTickSeconds = 2;

  GameHeadRole(uilib::BasWidget* parent, GameBoard* board);
  const char* className() const override { return "GameHeadRole"; }

  // Builds the head for roleIndex (1 to 4) at full life, its revives and no mp.
  void setRole(int roleIndex);
  void getHurt(int damage);
  void addHp(int n);
  void useMp(int n);
  int getMp() const { return roleState.mp; }
  int getRevive() const { return roleState.reviveLeft; }
  void useRevive();
  // The role has an mp bar and more than 32 mp.
  bool isRoleSkillEnable() const;
  const RoleState& getRoleState() const { return roleState; }
  // The bars' percentages as drawn now (they ease over 0.5 s).
  float getHpPercent() const;
  float getMpPercent() const;
  bool isHpFlashing() const;
  bool isMpFlashing() const;
  // The 2 s tick holds still while the run is paused.
  void pauseTick();
  void resumeTick();

  void startHpFlash();
  void endHpFlash();
  void startMpFlash();
  void endMpFlash();

 private:
  // One bar: its background widget and, on the background, the flare, the bar and the icon.
  struct Bar {
    uilib::BasWidget* widget = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* flare = nullptr;
    stage::Sprite* icon = nullptr;
    stage::ProgressBar* bar = nullptr;
  };
  Bar makeBar(const char* barImage, const char* iconImage, float percent);
  static void moveBar(const Bar& bar, float percent);
  static void startFlash(const Bar& bar);
  static void endFlash(const Bar& bar);
  void addMpCB(float dt);
  float hpPercentOf(int hp) const;

  uilib::BasWidget* headRoot = nullptr;
  RoleState roleState;
  Bar hpBar, mpBar;
  GameBoard* gameBoard = nullptr;
};
