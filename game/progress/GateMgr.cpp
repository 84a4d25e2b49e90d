/*
 * Loads the player's progress from the key-value store into memory, changes it there, and writes
 * it back on request. getInstance() runs loadUserInfo() once, and its read helpers bring each
 * number into range before the rest of the class relies on it. Setters change memory and, for some
 * values, call the listeners on the spot; a change that is not followed by saveUserInfo() is lost
 * at exit. Prop levels and stocks are kept by id 1 to 9, while callers pass types, so most prop
 * methods first go through getPropIdByEnum(). Titles, medal pictures and role hit points are not
 * stored but worked out again from scores and levels.
 */
#include "game/progress/GateMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/services/SoundMgr.h"
#include "game/world/Utilities.h"

// Sections: 1. store access and repair  2. creation and storage  3. gold
// 4. props and items  5. roles  6. stamina  7. records, titles, medals
// 8. daily login and switches

// ---- 1. Store access and repair

namespace {

constexpr int kMedalCount = 8;
constexpr int kPropLevelKeys = 10;
constexpr int kPropCount = 9;
constexpr int kRoleCount = 4;
constexpr int kHistorySize = 10;
constexpr int kMaxTitle = 11;

stage::KeyValueStore& store() { return stage::KeyValueStore::shared(); }

std::string key(const char* prefix, int n) { return prefix + std::to_string(n); }

// At most this many characters of a damaged value are quoted in a log line.
constexpr size_t kQuotedChars = 80;

// A stored text that is not a whole number: a decimal is cut to its whole part,
// anything else gives fallback.
int64_t wholePartOr(const std::string& text, int64_t fallback) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12.7" gives 12, while "12abc" gives the fallback because
  // parsing stops before the end. Infinity and NaN also give the fallback.
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return fallback;
  // The limit keeps the value inside int64_t, since casting a larger double would be undefined.
  return static_cast<int64_t>(std::clamp(value, -1e18, 1e18));
}

// The stored integer (fallback when the key is missing), repaired with one log
// line when it is not a whole number or lies outside min..max.
int readInt(const std::string& name, int fallback, int min, int max) {
  // A missing key is normal, for instance after an update adds one, so it gives the fallback
  // without a log line.
  if (!store().contains(name)) return fallback;
  std::optional<int64_t> stored = store().findInteger(name);
  if (stored && *stored >= min && *stored <= max) return static_cast<int>(*stored);
  std::string text = store().getString(name);
  int64_t value = stored ? *stored : wholePartOr(text, fallback);
  // Clamping happens in 64 bits before the cast, so a huge value ends at max instead of wrapping:
  // with the range 0..5, a stored 9000000000 becomes 5.
  int repaired = static_cast<int>(std::clamp<int64_t>(value, min, max));
  stage::Log::format("GateMgr::loadUserInfo,repaired,%s was '%s', now %d", name.c_str(),
                     text.substr(0, kQuotedChars).c_str(), repaired);
  return repaired;
}

// Every key the progress is saved under.
std::vector<std::string> progressKeys() {
  // Each key that saveUserInfo() writes has to be listed here as well. A store holding only an
  // unlisted key would count as a first launch and be given the starting gifts.
  std::vector<std::string> keys = {"gold",   "best", "num", "sumnum",  "sound", "reward",
                                   "ghost",  "mon",    "day",  "currday", "title", "thew",  "biggift"};
  // The counts repeat the constants above (8 medals, 10 prop levels, 10 records, 4 roles, 9 items)
  // and must change with them.
  for (auto [prefix, count] : {std::pair{"m", 8}, {"p", 10}, {"end", 10}, {"role", 4}, {"item", 9}, {"save", 4}})
    for (int n = 1; n <= count; ++n) keys.push_back(key(prefix, n));
  return keys;
}

// Only a store with no progress at all is a first launch.
bool hasNoProgress() {
  std::vector<std::string> keys = progressKeys();
  return std::none_of(keys.begin(), keys.end(), [](const std::string& k) { return store().contains(k); });
}

// Gold is 0 or more. Missing or damaged gold beside other progress is repaired
// to 0 (not read as a first launch, which would hand out the starting gifts again).
int readGold() {
  if (store().contains("gold")) return readInt("gold", 0, 0, 1 << 30);
  stage::Log::format("GateMgr::loadUserInfo,repaired,gold was missing, now 0");
  return 0;
}

// Stamina is 0 or more, or the unlimited mark.
int readThew() {
  int64_t value = store().getInteger("thew", 0);
  // The mark is tested before the range check, because readInt() would clamp -100 to 0 and take
  // away unlimited stamina.
  if (value == GateMgr::kMaxThew) return GateMgr::kMaxThew;
  return readInt("thew", 0, 0, 1 << 30);
}

// Strict comparison is what the sort requires; with stable_sort, equal scores keep their earlier
// order, and addHistoryRecordScore() relies on that for the place it returns.
bool byScoreDescending(const HistoryRecord& a, const HistoryRecord& b) { return a.score > b.score; }
bool bySaveNumDescending(const ScoreRecord& a, const ScoreRecord& b) { return a.saveNum > b.saveNum; }

}  // namespace

// The value often points to a parameter of the calling method, so a listener has to read it during
// the call and must not keep the pointer.
void GateMgr::notify(const std::vector<CallBackDef>& listeners, void* value) {
  // A copy: a listener may register or remove listeners while it runs.
  std::vector<CallBackDef> snapshot = listeners;
  for (const CallBackDef& listener : snapshot) listener(nullptr, value);
}

// ---- 2. Creation and storage

GateMgr* GateMgr::getInstance() {
  // The load runs inside the initialisation of the static, so nothing reached from loadUserInfo()
  // may call getInstance() again: re-entering it there is undefined behaviour.
  static GateMgr* instance = [] {
    auto* gate = new GateMgr();
    gate->loadUserInfo();
    return gate;
  }();
  return instance;
}

void GateMgr::loadUserInfo() {
  // Decided first, since readGold() would otherwise log an empty store as damaged, and the gifts
  // further down depend on it.
  beginner = hasNoProgress();
  currGold = beginner ? 0 : readGold();
  bestScore = readInt("best", 0, 0, 1 << 30);
  currGateNum = readInt("num", 1, 1, 100);
  medalMap.clear();
  medalSumNum = 0;
  for (int i = 1; i <= kMedalCount; ++i) {
    int count = readInt(key("m", i), 0, 0, 1 << 30);
    medalSumNum += count;
    // Medals with a count of zero get no entry, so getMedalMap() starts out with just the medals
    // the player holds.
    if (count != 0) medalMap[i] = count;
  }
  for (int i = 1; i <= kPropLevelKeys; ++i) propLevels[i] = readInt(key("p", i), 0, 0, kMaxPropLevel);
  sumNum = readInt("sumnum", 0, 0, 1 << 30);
  soundOn = store().getBool("sound", true);
  rewardShow = store().getBool("reward", true);
  ghostOn = store().getBool("ghost", true);
  // The loaded choice is passed on to the sound manager at once, so sound follows the setting from
  // the start.
  switchSounds(soundOn);
  loadDailyStreak();
  bestTitleIndex = readInt("title", 0, 0, kMaxTitle);
  // Both lists must stay in ascending order, because getTitleMedalByScore() takes the last
  // threshold reached.
  medalRank = {50, 80, 120, 170, 230, 300, 380, 470};
  titleRank = {1000, 2000, 3000, 5000, 8000, 15000, 20000, 30000};
  loadRecords();
  loadRoles();
  for (int i = 1; i <= kPropCount; ++i) itemCounts[i] = readInt(key("item", i), 0, 0, 1 << 30);
  // The gifts come after the stock loop, which assigns the counts and would overwrite them. The
  // types 2, 64 and 4 are ids 1, 6 and 2.
  if (beginner) {
    for (int type : {2, 64, 4}) addItemNum(type, 1);  // biggod, eatgold, magnet
  }
  currThew = readThew();
  // A first launch starts with 120 stamina; a returning player with none left stays at 0.
  if (beginner && currThew == 0) currThew = 120;
  roleRecords.clear();
  for (int k = 1; k <= kRoleCount; ++k) roleRecords.push_back({k, readInt(key("save", k), 0, 0, 1 << 30)});
  std::stable_sort(roleRecords.begin(), roleRecords.end(), bySaveNumDescending);
  bigGift = store().getBool("biggift", false);
}

// Works out the login streak from the stored date. With day 3 stored, a last login yesterday gives
// 4, one earlier today keeps 3, and any other date gives 1. The last-login date is not touched
// here, so setTodayAsLastLogin() has to run before the next save; otherwise the raised day is
// stored beside the old date and another launch today raises it again.
void GateMgr::loadDailyStreak() {
  lastLoginMonth = readInt("mon", 0, 0, 12);
  lastLoginDay = readInt("day", 0, 0, 31);
  currDay = readInt("currday", 1, 1, 7);
  if (isTodayNextDay()) {
    ++currDay;
  } else if (!isTodayCurrDay()) {
    currDay = 1;
  }
  // From the seventh day on, an unbroken streak stays at 7.
  currDay = std::min(currDay, 7);
}

void GateMgr::loadRecords() {
  historyRecords.clear();
  for (int i = 1; i <= kHistorySize; ++i) {
    std::string text = store().getString(key("end", i));
    std::vector<int> numbers;
    parseIntFromString(text, numbers);
    // An unused slot or a text that does not hold exactly four numbers is passed over without a
    // log line; only four numbers with an impossible month, day or score are logged.
    if (numbers.size() != 4) continue;
    bool sane = numbers[1] >= 1 && numbers[1] <= 12 && numbers[2] >= 1 && numbers[2] <= 31 && numbers[3] > 0;
    if (!sane) {
      stage::Log::format("GateMgr::loadUserInfo,repaired,end%d dropped: %s", i, text.substr(0, kQuotedChars).c_str());
      continue;
    }
    // Title and medal picture are derived from the score again here, so changed thresholds also
    // apply to old records.
    historyRecords.push_back(makeRecord(numbers[0], numbers[1], numbers[2], numbers[3]));
  }
  // The slots are sorted again because their stored order cannot be relied on after a hand edit,
  // and addHistoryRecordScore() needs the list in descending order.
  std::stable_sort(historyRecords.begin(), historyRecords.end(), byScoreDescending);
  if (historyRecords.size() > kHistorySize) historyRecords.resize(kHistorySize);
}

void GateMgr::loadRoles() {
  roleDefs.clear();
  for (int i = 1; i <= kRoleCount; ++i) {
    RoleDef role;
    // The name is the same text as the role's store key, such as "role2".
    role.name = key("role", i);
    role.roleIndex = i;
    role.level = readInt(key("role", i), 0, 0, kMaxRoleLevel);
    // Role 1 is playable from the start, so a level of 0 is raised to 1. For the other roles 0
    // means locked.
    if (i == 1 && role.level == 0) role.level = 1;
    role.unlocked = role.level > 0;
    getRoleHpRevive(i, role.level, role.hp, role.reviveNum);
    // Roles are added in index order, and getRoleDef() counts on role n being at position n - 1.
    roleDefs.push_back(role);
  }
}

void GateMgr::saveUserInfo() {
  stage::KeyValueStore& s = store();
  s.setInteger("gold", currGold);
  s.setInteger("best", bestScore);
  s.setInteger("num", currGateNum);
  for (const auto& [medal, count] : medalMap) s.setInteger(key("m", medal), count);
  for (const auto& [id, level] : propLevels) s.setInteger(key("p", id), level);
  s.setInteger("sumnum", sumNum);
  s.setBool("sound", soundOn);
  s.setBool("reward", rewardShow);
  s.setBool("ghost", ghostOn);
  s.setInteger("mon", lastLoginMonth);
  s.setInteger("day", lastLoginDay);
  s.setInteger("currday", currDay);
  s.setInteger("title", bestTitleIndex);
  // Records are numbered again from 1 in list order, so "end1" holds the best run. Each text has
  // the order year, month, day, score that loadRecords() expects.
  for (size_t n = 0; n < historyRecords.size(); ++n) {
    const HistoryRecord& r = historyRecords[n];
    s.setString(key("end", static_cast<int>(n + 1)), std::to_string(r.year) + "," + std::to_string(r.month) + "," +
                                                          std::to_string(r.day) + "," + std::to_string(r.score) + ",");
  }
  // Records dropped at load would otherwise come back as duplicates.
  for (int n = static_cast<int>(historyRecords.size()) + 1; n <= kHistorySize; ++n) s.remove(key("end", n));
  // A locked role is not written; its missing key reads back as level 0, which is locked again.
  for (const RoleDef& role : roleDefs)
    if (role.unlocked) s.setInteger(key("role", role.roleIndex), role.level);
  for (const auto& [id, count] : itemCounts) s.setInteger(key("item", id), count);
  s.setInteger("thew", currThew);
  for (const ScoreRecord& record : roleRecords) s.setInteger(key("save", record.roleIndex), record.saveNum);
  s.setBool("biggift", bigGift);
  s.flush();
}

// ---- 3. Gold

void GateMgr::buyGold(int amount, bool notifyListeners) {
  // The balance is not checked here, so a caller that spends should test hasGold() first.
  // Listeners run after the change: they receive the amount added, and getCurrGold() already gives
  // the new total.
  currGold += amount;
  if (notifyListeners) notify(goldListeners, &amount);
}

void GateMgr::setCurrGold(int gold, bool) { currGold = gold; }

void GateMgr::removeGoldListener(stage::RefCounted* target) {
  auto it = std::find_if(goldListeners.begin(), goldListeners.end(),
                         [target](const CallBackDef& listener) { return listener.target() == target; });
  // One entry goes per call, so a target registered twice needs two calls.
  if (it != goldListeners.end()) goldListeners.erase(it);
}

// ---- 4. Props and items

int GateMgr::getPropIdByEnum(int type) {
  // The type must be exactly one power of two: 64 is 1 << 6 and gives id 6. A combination such as
  // 6, or the value 1, matches no id and gives 0, which the callers treat as "no such prop".
  for (int id = 1; id <= kPropCount; ++id)
    if (type == (1 << id)) return id;
  return 0;
}

int GateMgr::getPropEnumById(int id) { return id >= 1 && id <= kPropCount ? 1 << id : 0; }

int GateMgr::getItemCount(int type) const {
  auto it = itemCounts.find(getPropIdByEnum(type));
  return it == itemCounts.end() ? 0 : it->second;
}

void GateMgr::addItemNum(int type, int n) {
  int id = getPropIdByEnum(type);
  if (id == 0) {
    stage::Log::format("GateMgr::addItemNum,error,%d is not a prop type", type);
    return;
  }
  auto it = itemCounts.find(id);
  if (it == itemCounts.end()) {
    itemCounts[id] = std::max(n, 0);
  } else {
    // Using more than is in stock ends at 0: 2 in stock with n = -3 leaves 0, not -1.
    it->second = std::max(it->second + n, 0);
  }
}

void GateMgr::getHasItems(std::vector<int>& out) const {
  out.clear();
  // The map is ordered by id, which gives the output its ascending order. Used-up props keep an
  // entry with count 0 and are skipped.
  for (const auto& [id, count] : itemCounts)
    if (count > 0) out.push_back(getPropEnumById(id));
}

int GateMgr::getPropLevel(int type) {
  int id = getPropIdByEnum(type);
  return id == 0 ? 0 : propLevels[id];
}

void GateMgr::setPropToNextLevel(int type) {
  int id = getPropIdByEnum(type);
  if (id != 0 && propLevels[id] <= kMaxPropLevel - 1) ++propLevels[id];
}

void GateMgr::setPropLevel(int type, int level) {
  int id = getPropIdByEnum(type);
  // The lower limit is 1, so this cannot put a prop back to the level 0 it has before its first
  // upgrade.
  if (id != 0) propLevels[id] = std::clamp(level, 1, kMaxPropLevel);
}

int GateMgr::getPropUpNeedGold(int type) {
  int level = getPropLevel(type);
  // The step is chosen by the current level and applies to all the levels counted, so the price
  // jumps where the step changes: level 4 costs 2000 + 3 * 500 = 3500, level 5 costs 2000 + 4 *
  // 750 = 5000.
  int step = level <= 4 ? 500 : level <= 8 ? 750 : 1000;
  return 2000 + (level - 1) * step;
}

int GateMgr::getPropCurrLevelDuration(int type, int level) {
  // Passing a level allows a look at another level's duration without changing the prop. For id 1
  // at level 3 the result is 2 * 3 + 5 = 11. Id 9 runs the other way and shrinks with the level,
  // from 16 at level 1 to 8 at level 5.
  int l = level == -1 ? getPropLevel(type) : level;
  switch (getPropIdByEnum(type)) {
    case 1: return 2 * l + 5;
    case 2: return 5 * l + 10;
    case 3: return 5 * l + 10;
    case 4: return 3 * l + 5;
    case 5: return 4 * l + 20;
    case 6: return l + 1;
    case 7: return 4 * l + 5;
    case 8: return 4 * l + 10;
    case 9: return 2 * (9 - l);
    default: return 0;
  }
}

int GateMgr::getPropCurrLevelValue(int type, int level) {
  int l = level == -1 ? getPropLevel(type) : level;
  // Ids 1, 2, 3 and 5 have formulas of their own here; the others repeat those in
  // getPropCurrLevelDuration(), so a balance change to one of them has to be made in both. Id 5 at
  // level 2 gives 100 * 2 + 400 = 600.
  switch (getPropIdByEnum(type)) {
    case 1: return 5 * l + 5;
    case 2: return l + 1;
    case 3: return 5 * l + 40;
    case 4: return 3 * l + 5;
    case 5: return 100 * l + 400;
    case 6: return l + 1;
    case 7: return 4 * l + 5;
    case 8: return 4 * l + 10;
    case 9: return 2 * (9 - l);
    default: return 0;
  }
}

int GateMgr::getPropNextLevelValue(int type) {
  int level = getPropLevel(type);
  return level > 9 ? 0 : getPropCurrLevelValue(type, level + 1);
}

// ---- 5. Roles

RoleDef* GateMgr::getRoleDef(int roleIndex) {
  // The result points into roleDefs, so it stops being valid when loadUserInfo() runs again and
  // rebuilds the list.
  if (roleIndex < 1 || roleIndex > static_cast<int>(roleDefs.size())) return nullptr;
  return &roleDefs[roleIndex - 1];
}

void GateMgr::changeCurrRole(int roleIndex, bool notifyListeners) {
  if (roleIndex < 1 || roleIndex > kRoleCount) {
    stage::Log::format("GateMgr::changeCurrRole,error,no role %d", roleIndex);
    return;
  }
  // During these calls getCurrRoleIndex() still gives the old role; the new one is reached through
  // the pointer. The choice is not among the saved keys, so each launch begins with role 1.
  if (notifyListeners) notify(roleIndexListeners, &roleIndex);
  currRoleIndex = roleIndex;
}

void GateMgr::setRoleUnlock(int roleIndex) {
  RoleDef* role = getRoleDef(roleIndex);
  // An unlocked role is left alone, so a second call cannot throw its level back to 1.
  if (!role || role->unlocked) return;
  role->unlocked = true;
  role->level = 1;
  getRoleHpRevive(roleIndex, 1, role->hp, role->reviveNum);
}

void GateMgr::resetRoleInfo(int roleIndex, bool notifyListeners) {
  RoleDef* role = getRoleDef(roleIndex);
  if (!role) return;
  // Hit points and revives are copies derived from the level, so code that changes level through
  // getRoleDef() has to call this afterwards or the role keeps its old values.
  getRoleHpRevive(roleIndex, role->level, role->hp, role->reviveNum);
  if (notifyListeners) notify(roleInfoListeners, &roleIndex);
}

int GateMgr::getRoleUpdateCost(int roleIndex, int level) {
  // The level is the one being left: role 1 going up from level 2 costs 3000 * 2 + 1000 = 7000. An
  // unknown role costs 0, so the index should be checked beforehand.
  switch (roleIndex) {
    case 1: return 3000 * level + 1000;
    case 2: return 4000 * level + 1000;
    case 3: return 3500 * level + 2500;
    case 4: return 1500 * level + 7500;
    default: return 0;
  }
}

void GateMgr::getRoleHpRevive(int roleIndex, int level, int& hp, int& revive) {
  // Role 1 at level 5 has 10 * 5 + 20 = 70 hit points. The revive terms use integer division with
  // a floor from max(), so up to level 5 the roles stay at 1, 2, 2 and 2 revives. An unknown index
  // leaves both outputs as they were.
  switch (roleIndex) {
    case 1: hp = 10 * level + 20; revive = std::max((level - 3) / 3, 0) + 1; break;
    case 2: hp = 10 * level + 10; revive = std::max((level - 2) / 3, 1) + 1; break;
    case 3: hp = 15 * level + 15; revive = std::max((level - 4) / 2, 0) + 2; break;
    case 4: hp = 10 * level + 20; revive = std::max((level - 3) / 3, 0) + 2; break;
    default: break;
  }
}

int GateMgr::addRoleSaveNum(int roleIndex, int score) {
  for (ScoreRecord& record : roleRecords)
    if (record.roleIndex == roleIndex) record.saveNum += score;
  // Sorting comes before the search, so the place returned is the one after the gain. A role that
  // only draws level stays behind the one it caught, as the sort is stable.
  std::stable_sort(roleRecords.begin(), roleRecords.end(), bySaveNumDescending);
  for (size_t i = 0; i < roleRecords.size(); ++i)
    if (roleRecords[i].roleIndex == roleIndex) return static_cast<int>(i);
  return kRoleCount;
}

// ---- 6. Stamina

void GateMgr::addCurrThew(int n, bool notifyListeners) {
  // Unlimited stamina is bought for good: nothing added or spent can undo it.
  if (!isMaxThew()) currThew = std::max(currThew + n, 0);
  // Unlike gold listeners, these receive the resulting stamina rather than the change, and they
  // are called even when unlimited stamina left it as it was.
  if (notifyListeners) notify(thewListeners, &currThew);
}

void GateMgr::setMaxThew() {
  currThew = kMaxThew;
  notify(thewListeners, &currThew);
}

// ---- 7. Records, titles and medals

HistoryRecord GateMgr::makeRecord(int year, int month, int day, int score) const {
  HistoryRecord record{year, month, day, score, 1, {}};
  int medal = 1;
  getTitleMedalByScore(score, record.titleIndex, medal);
  record.medalImage = "medal" + std::to_string(medal) + ".png";
  return record;
}

int GateMgr::addHistoryRecordScore(int score) {
  if (score <= 0) return -1;
  // The place is that of the first lower score, and the sort below puts the new record there
  // because it is added last and the sort is stable. With 900, 500 and 300 stored, a new 500 gets
  // place 2, behind the older 500.
  auto lower = std::find_if(historyRecords.begin(), historyRecords.end(),
                            [score](const HistoryRecord& r) { return r.score < score; });
  int place = static_cast<int>(lower - historyRecords.begin());
  int year, month, day;
  getCurrDate(year, month, day);
  historyRecords.push_back(makeRecord(year, month, day, score));
  std::stable_sort(historyRecords.begin(), historyRecords.end(), byScoreDescending);
  // When ten records are at least as good, the place is 10 and the new record is the one cut off
  // here.
  if (historyRecords.size() > kHistorySize) historyRecords.resize(kHistorySize);
  return place;
}

void GateMgr::getTitleMedalByScore(int score, int& title, int& medal) const {
  title = 1;
  medal = 1;
  // No early exit is needed: each threshold reached overwrites the one before. A score of 130
  // passes 50, 80 and 120 and gives medal 3, with title 1 since it is below 2000. Scores under the
  // first thresholds also give 1.
  for (size_t i = 0; i < medalRank.size(); ++i)
    if (score >= medalRank[i]) medal = static_cast<int>(i) + 1;
  for (size_t i = 0; i < titleRank.size(); ++i)
    if (score >= titleRank[i]) title = static_cast<int>(i) + 1;
}

int GateMgr::getMedalNum(int medal) const {
  auto it = medalMap.find(medal);
  return it == medalMap.end() ? 0 : it->second;
}

void GateMgr::addMedalNum(int medal) {
  ++medalMap[medal];
  ++medalSumNum;
  // These listeners get a null value, so they have to ask for the counts themselves.
  notify(medalListeners, nullptr);
}

void GateMgr::delMedalNum(int medal) {
  auto it = medalMap.find(medal);
  if (it == medalMap.end()) return;
  --it->second;
  --medalSumNum;
  notify(medalListeners, nullptr);
}

void GateMgr::setBestTitleIndex(int title) {
  // The best title only rises: an equal, lower or too high index is ignored and no listener hears
  // of it.
  if (title > kMaxTitle || title <= bestTitleIndex) return;
  bestTitleIndex = title;
  notify(titleListeners, &bestTitleIndex);
}

// ---- 8. Daily login and switches

namespace {

// The calendar day before today as month and day of the month.
void yesterday(int& month, int& day) {
  int year, todayMonth, todayDay;
  getCurrDate(year, todayMonth, todayDay);
  tm date{};
  // tm counts years from 1900 and months from 0, hence the shifts here and back again below. On 1
  // January the day becomes 0 and the result is month 12, day 31.
  date.tm_year = year - 1900;
  date.tm_mon = todayMonth - 1;
  date.tm_mday = todayDay - 1;  // mktime normalises day 0 to the last day of the month before
  // Noon leaves room for an hour's daylight-saving shift in mktime() without landing on another
  // day.
  date.tm_hour = 12;
  mktime(&date);
  month = date.tm_mon + 1;
  day = date.tm_mday;
}

}  // namespace

void GateMgr::setTodayAsLastLogin() {
  int year;
  // The year is dropped, as the streak compares only month and day.
  getCurrDate(year, lastLoginMonth, lastLoginDay);
}

bool GateMgr::isTodayNextDay() const {
  int month, day;
  yesterday(month, day);
  // Before the first recorded login both stored numbers are 0, which matches no real date, so this
  // and isTodayCurrDay() are false and the streak starts at 1.
  return month == lastLoginMonth && day == lastLoginDay;
}

bool GateMgr::isTodayCurrDay() const {
  int year, month, day;
  getCurrDate(year, month, day);
  return month == lastLoginMonth && day == lastLoginDay;
}

void GateMgr::getLastLoginMonthDay(int& month, int& day) const {
  month = lastLoginMonth;
  day = lastLoginDay;
}

void GateMgr::switchSounds(bool on) {
  SoundMgr* sound = SoundMgr::getInstance();
  sound->switchBgSoundOn(on);
  sound->switchGameSoundOn(on);
}

void GateMgr::setSoundOn(bool on) {
  soundOn = on;
  SoundMgr* sound = SoundMgr::getInstance();
  // The switches go first: resuming asks whether music is on.
  if (on) {
    switchSounds(true);
    sound->resumeAllSound();
  } else {
    // Switching off runs in the reverse order of switching on: sound is paused while the switches
    // are still on, then they go off.
    sound->pauseAllSound();
    switchSounds(false);
  }
}

void GateMgr::setCurrGateNum(int n) {
  // An out-of-range number is ignored and the old one kept, whereas loadUserInfo() clamps a stored
  // one into 1..100.
  if (n >= 1 && n <= 100) currGateNum = n;
}
