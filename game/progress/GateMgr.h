#pragma once
// The owner of the player's progress and of the game's balance formulas.
// Everything that survives between launches lives here in memory and reaches the
// key-value store only through saveUserInfo() (one flush, one transaction).
// Values read from the store are range-checked: a damaged or hand-edited value is
// repaired with one log line (and the repair reaches the file at the next save),
// keeping the stamina mark -100 for unlimited. Only a store without any progress
// key is a first launch. Listener lists announce changes
// synchronously; a listener whose target is gone is skipped. Main thread only.
//
// Sections: creation and storage, gold, props and items, roles, stamina,
// records/titles/medals, daily login and switches.
#include <map>
#include <string>
#include <vector>

#include "game/progress/CallBackDef.h"
#include "game/progress/HistoryRecord.h"
#include "game/progress/RoleDef.h"
#include "game/progress/ScoreRecord.h"

class GateMgr {
 public:

  static GateMgr* getInstance();
  virtual ~GateMgr() = default;

  // ---- Creation and storage
  void loadUserInfo();
  // Writes every key, then flushes the store in one transaction.
  void saveUserInfo();

  // ---- Gold
  int getCurrGold() const { return currGold; }
  bool hasGold(int n) const { return currGold >= n; }
  // Adds amount (negative spends); listeners get a pointer to amount when notify.
  void buyGold(int amount, bool notify);
  void setCurrGold(int gold, bool notify);
  template <class T>
  void setGoldListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    goldListeners.emplace_back(target, selector);
  }
  // Removes the first gold listener of target.
  void removeGoldListener(stage::RefCounted* target);

  // ---- Props and items (type = a prop type, a power of two 2..512)
  static int getPropIdByEnum(int type);
  static int getPropEnumById(int id);
  int getItemCount(int type) const;
  // Adds n to the stock (negative uses); never below 0. A type that is not one of
  // the nine props is refused with one log line.
  void addItemNum(int type, int n);
  // The types of the props in stock, in ascending id order (out is emptied first).
  void getHasItems(std::vector<int>& out) const;
  int getPropLevel(int type);
  // One level up, to at most 5.
  void setPropToNextLevel(int type);
  // Sets a prop's level, kept within 1 and the top level (a replay restores the levels it ran with).
  void setPropLevel(int type, int level);
  int getPropUpNeedGold(int type);
  // level -1 means the prop's current level.
  int getPropCurrLevelDuration(int type, int level = -1);
  int getPropCurrLevelValue(int type, int level = -1);
  int getPropNextLevelValue(int type);

  // ---- Roles
  RoleDef* getRoleDef(int roleIndex);
  int getCurrRoleIndex() const { return currRoleIndex; }
  // Listeners run before the index changes; an index outside 1..4 is refused.
  void changeCurrRole(int roleIndex, bool notify);
  void setRoleUnlock(int roleIndex);
  // Recomputes hit points and revives for the role's current level.
  void resetRoleInfo(int roleIndex, bool notify);
  static int getRoleUpdateCost(int roleIndex, int level);
  static void getRoleHpRevive(int roleIndex, int level, int& hp, int& revive);
  template <class T>
  void setRoleIndexChangeListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    roleIndexListeners.emplace_back(target, selector);
  }
  template <class T>
  void setRoleInfoChangeListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    roleInfoListeners.emplace_back(target, selector);
  }
  const std::vector<ScoreRecord>& getRoleRecord() const { return roleRecords; }
  // Adds score to the role's total; the role's new place (0..3, 4 when absent).
  int addRoleSaveNum(int roleIndex, int score);

  // ---- Stamina (-100 = unlimited)
  int getCurrThew() const { return currThew; }
  bool isMaxThew() const { return currThew == kMaxThew; }
  void addCurrThew(int n, bool notify);
  void setMaxThew();
  template <class T>
  void setThewChangeListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    thewListeners.emplace_back(target, selector);
  }

  // ---- Records, titles and medals
  const std::vector<HistoryRecord>& getHistoryRecord() const { return historyRecords; }
  // The new record's place (0-based; 10 or more: not in the list), -1 for a score <= 0.
  int addHistoryRecordScore(int score);
  void getTitleMedalByScore(int score, int& title, int& medal) const;
  const std::vector<int>& getTitleRank() const { return titleRank; }
  const std::vector<int>& getMedalRank() const { return medalRank; }
  const std::map<int, int>& getMedalMap() const { return medalMap; }
  int getMedalSumNum() const { return medalSumNum; }
  int getMedalNum(int medal) const;
  void addMedalNum(int medal);
  void delMedalNum(int medal);
  template <class T>
  void setMedalListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    medalListeners.emplace_back(target, selector);
  }
  int getBestTitleIndex() const { return bestTitleIndex; }
  void setBestTitleIndex(int title);
  template <class T>
  void setTitleListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    titleListeners.emplace_back(target, selector);
  }

  // ---- Daily login and switches
  int getCurrDay() const { return currDay; }
  void setTodayAsLastLogin();
  bool isTodayNextDay() const;
  bool isTodayCurrDay() const;
  void getLastLoginMonthDay(int& month, int& day) const;
  bool isSoundOn() const { return soundOn; }
  void setSoundOn(bool on);
  bool isRewardShow() const { return rewardShow; }
  void setRewardShow(bool show) { rewardShow = show; }
  // Whether the ghost of the best run runs beside the hero.
  bool isGhostOn() const { return ghostOn; }
  void setGhostOn(bool on) { ghostOn = on; }
  bool isBeginner() const { return beginner; }
  bool didBigGift() const { return bigGift; }
  void setBigGift() { bigGift = true; }
  int getCurrGateNum() const { return currGateNum; }
  void setCurrGateNum(int n);
  int getBestScore() const { return bestScore; }
  void setBestScore(int score) { bestScore = score; }

  static constexpr int kMaxThew = -100;
  static constexpr int kMaxPropLevel = 5;
  static constexpr int kMaxRoleLevel = 5;

 private:
  GateMgr() = default;

  static void notify(const std::vector<CallBackDef>& listeners, void* value);
  void loadRecords();
  void loadRoles();
  void loadDailyStreak();
  void switchSounds(bool on);
  HistoryRecord makeRecord(int year, int month, int day, int score) const;

  int currGateNum = 1;
  int bestScore = 0;
  int currGold = 0;
  std::vector<CallBackDef> goldListeners;
  std::vector<CallBackDef> medalListeners;
  std::vector<CallBackDef> titleListeners;
  bool soundOn = true;
  bool rewardShow = true;
  bool ghostOn = true;
  int currDay = 1;
  int lastLoginMonth = 0;
  int lastLoginDay = 0;
  std::map<int, int> medalMap;
  int medalSumNum = 0;
  int bestTitleIndex = 0;
  std::map<int, int> propLevels;
  int sumNum = 0;
  bool beginner = false;
  std::vector<int> medalRank;
  std::vector<int> titleRank;
  std::vector<HistoryRecord> historyRecords;
  std::vector<RoleDef> roleDefs;
  std::vector<CallBackDef> roleInfoListeners;
  std::vector<CallBackDef> roleIndexListeners;
  std::map<int, int> itemCounts;
  std::vector<CallBackDef> thewListeners;
  int currThew = 0;
  std::vector<ScoreRecord> roleRecords;
  int currRoleIndex = 1;
  bool bigGift = false;
};
