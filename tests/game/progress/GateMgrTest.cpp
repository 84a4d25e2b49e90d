/*
 * Checks the player's progress against a real key-value store: starting gifts, level formulas,
 * clamped stamina and stock, the ten best scores, the daily streak, repair of damaged values and
 * the change listeners. The fixture supplies an empty directory, recorded audio and a fixed day
 * before a test touches GateMgr. Some tests put raw keys into the store and let the manager load
 * them; others change the manager, save, and read the file through a second KeyValueStore. Where
 * no loadUserInfo() follows, the keys must be stored before the first getInstance(), which does
 * the loading.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/content/Files.h"
#include "engine/core/Clock.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/scene/Node.h"
#include "game/progress/GateMgr.h"
#include "tests/engine/core/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Converts a calendar date to seconds at ten in the morning, local time. tm counts years from 1900
// and months from 0, so 1 March 2027 becomes 127, 2, 1. The -1 lets mktime work out daylight
// saving, and the hour keeps a shift of one hour from changing the date.
double localTime(int year, int month, int day) {
  tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  date.tm_hour = 10;
  date.tm_isdst = -1;
  return static_cast<double>(mktime(&date));
}

// A listener node that remembers what it was told.
struct Listener : stage::Node {
  void onValue(stage::Node*, void* data) {
    values.push_back(data ? *static_cast<int*>(data) : 0);
    // Read during the call, so the test can tell whether the manager notifies before or after it
    // switches roles.
    if (gate) seenRole = gate->getCurrRoleIndex();
  }
  std::vector<int> values;
  // Optional: without it the listener just records values.
  GateMgr* gate = nullptr;
  int seenRole = 0;
};

// A fresh writable directory (a real SQLite store), silent audio, and a fixed day.
class GateMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's store. Removing
    // the directory first clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("gatemgr-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    stage::Files::shared().setAssetRoot(dir_.string());
    stage::Files::shared().setWritablePath((dir_ / "data").string());
    stage::AudioEngine::setShared(std::make_unique<stage::RecordingAudio>());
    setToday(2027, 3, 1);
  }
  void TearDown() override {
    // The clock source is shared by the whole process, so the fixed day is taken out again after
    // the test.
    stage::Clock::setSource({});
    fs::remove_all(dir_);
  }
  void setToday(int year, int month, int day) {
    double t = localTime(year, month, day);
    // The time is captured by value because the source is called long after this function has
    // returned.
    stage::Clock::setSource([t] { return t; });
  }
  stage::KeyValueStore& store() { return stage::KeyValueStore::shared(); }

  fs::path dir_;
};

}  // namespace

TEST_F(GateMgrTest, FirstLaunchGivesTheStartingGifts) {
  GateMgr* gate = GateMgr::getInstance();
  EXPECT_TRUE(gate->isBeginner());
  EXPECT_EQ(gate->getCurrGold(), 0);
  EXPECT_EQ(gate->getCurrThew(), 120);
  EXPECT_EQ(gate->getItemCount(2), 1);   // biggod
  EXPECT_EQ(gate->getItemCount(64), 1);  // eatgold
  EXPECT_EQ(gate->getItemCount(4), 1);   // magnet
  std::vector<int> items;
  gate->getHasItems(items);
  // The list is sorted by prop type, not by the order in which the gifts are checked above.
  EXPECT_EQ(items, (std::vector<int>{2, 4, 64}));
  RoleDef* role1 = gate->getRoleDef(1);
  EXPECT_TRUE(role1->unlocked);
  EXPECT_EQ(role1->level, 1);
  EXPECT_EQ(role1->hp, 30);
  EXPECT_EQ(role1->reviveNum, 1);
  EXPECT_FALSE(gate->getRoleDef(2)->unlocked);
}

TEST_F(GateMgrTest, SaveWritesOneTransactionThatAnotherReaderSees) {
  GateMgr* gate = GateMgr::getInstance();
  gate->buyGold(2500, false);
  gate->addHistoryRecordScore(3500);
  gate->setRoleUnlock(3);
  gate->saveUserInfo();
  // A second store on the same path sees what reached the file, not what the manager holds in
  // memory.
  stage::KeyValueStore reader(store().path());
  EXPECT_EQ(reader.getInteger("gold"), 2500);
  // A record is stored as year, month, day and score, each followed by a comma. The date is the
  // fixture's day.
  EXPECT_EQ(reader.getString("end1"), "2027,3,1,3500,");
  EXPECT_EQ(reader.getInteger("role3"), 1);
  EXPECT_FALSE(reader.contains("role2"));  // locked roles are not written
  EXPECT_EQ(reader.getInteger("thew"), 120);

  gate->loadUserInfo();  // reading back what was saved is no first launch
  EXPECT_FALSE(gate->isBeginner());
  EXPECT_EQ(gate->getItemCount(2), 1);
  // One record, not two: loading replaces the history in memory and does not add to it.
  ASSERT_EQ(gate->getHistoryRecord().size(), 1u);
  EXPECT_EQ(gate->getHistoryRecord()[0].titleIndex, 3);
  EXPECT_EQ(gate->getHistoryRecord()[0].medalImage, "medal8.png");
}

// Costs and health rise by a fixed step in role 1's rows: 4000 + 5 * 3000 = 19000 gold and 30 + 5
// * 10 = 80 health at level 6. Levels above five are asked for too, although a loaded role is held
// to five, because these functions take the level as an argument.
TEST_F(GateMgrTest, RoleFormulas) {
  struct Case {
    int role, level, cost, hp, revive;
  } cases[] = {{1, 1, 4000, 30, 1}, {1, 2, 7000, 40, 1}, {1, 6, 19000, 80, 2}, {2, 1, 5000, 20, 2},
               {2, 8, 33000, 90, 3},  {3, 1, 6000, 30, 2}, {3, 6, 23500, 105, 3}, {4, 1, 9000, 30, 2},
               {4, 9, 21000, 110, 4}};
  for (const Case& c : cases) {
    int hp = 0, revive = 0;
    GateMgr::getRoleHpRevive(c.role, c.level, hp, revive);
    EXPECT_EQ(GateMgr::getRoleUpdateCost(c.role, c.level), c.cost) << c.role << "/" << c.level;
    EXPECT_EQ(hp, c.hp) << c.role << "/" << c.level;
    EXPECT_EQ(revive, c.revive) << c.role << "/" << c.level;
  }
  EXPECT_EQ(GateMgr::getRoleUpdateCost(5, 1), 0);
}

TEST_F(GateMgrTest, PropFormulasAndLevels) {
  GateMgr* gate = GateMgr::getInstance();
  const int biggod = 2, revive = 512, speed = 32;
  // From level 0 to 4 the price is 1500 plus 500 a level. The top level answers 5000, which is off
  // that line. The loop also upgrades once at level 5, and the check after it shows that the level
  // stays there.
  int expectedCost[] = {1500, 2000, 2500, 3000, 3500, 5000};
  for (int level = 0; level <= 5; ++level) {
    EXPECT_EQ(gate->getPropLevel(biggod), level);
    EXPECT_EQ(gate->getPropUpNeedGold(biggod), expectedCost[level]);
    gate->setPropToNextLevel(biggod);
  }
  EXPECT_EQ(gate->getPropLevel(biggod), 5);
  EXPECT_EQ(gate->getPropCurrLevelDuration(biggod), 15);
  EXPECT_EQ(gate->getPropCurrLevelValue(speed, 2), 600);
  EXPECT_EQ(gate->getPropCurrLevelDuration(revive), 18);
  EXPECT_EQ(gate->getPropNextLevelValue(speed), 500);
  EXPECT_EQ(gate->getPropCurrLevelValue(1024), 0);
  // A prop type is a single bit and its id is the bit's position: 256 is 2 to the 8th, so id 8.
  // The value 3 has two bits set and gives 0, which stands for no prop.
  EXPECT_EQ(GateMgr::getPropIdByEnum(256), 8);
  EXPECT_EQ(GateMgr::getPropEnumById(9), 512);
  EXPECT_EQ(GateMgr::getPropIdByEnum(3), 0);
  gate->addItemNum(8, 2);
  // 2 - 5 would be -3; the stock stops at 0.
  gate->addItemNum(8, -5);
  EXPECT_EQ(gate->getItemCount(8), 0);
}

TEST_F(GateMgrTest, StaminaClampsAndUnlimitedStays) {
  GateMgr* gate = GateMgr::getInstance();
  Listener* listener = new Listener();
  gate->setThewChangeListener(listener, &Listener::onValue);
  // 120 - 114 leaves 6, and taking 10 more stops at 0 instead of -4.
  gate->addCurrThew(-114, true);
  gate->addCurrThew(-10, true);
  EXPECT_EQ(gate->getCurrThew(), 0);
  gate->setMaxThew();
  EXPECT_TRUE(gate->isMaxThew());
  gate->addCurrThew(120, true);
  gate->addCurrThew(-5, true);
  EXPECT_TRUE(gate->isMaxThew());
  // The listener hears the resulting stamina, not the change. -100 marks unlimited stamina, which
  // neither adding nor spending alters, yet the listener is still told.
  EXPECT_EQ(listener->values, (std::vector<int>{6, 0, -100, -100, -100}));
  listener->release();
  gate->addCurrThew(-5, true);  // a destroyed listener is skipped
}

TEST_F(GateMgrTest, HistoryKeepsTheTopTen) {
  GateMgr* gate = GateMgr::getInstance();
  EXPECT_EQ(gate->addHistoryRecordScore(0), -1);
  for (int score = 1000; score <= 10000; score += 1000) gate->addHistoryRecordScore(score);
  // The result is the place counted from 0, and 10 lies just past the ten that are kept. A score
  // of 0 is refused with -1 instead.
  EXPECT_EQ(gate->addHistoryRecordScore(500), 10);
  EXPECT_EQ(gate->getHistoryRecord().size(), 10u);
  EXPECT_EQ(gate->getHistoryRecord().back().score, 1000);
  // Five scores, 10000 down to 6000, are higher, so 5500 takes place 5. The list is full, so 1000
  // falls off the end and 2000 becomes the last.
  EXPECT_EQ(gate->addHistoryRecordScore(5500), 5);
  EXPECT_EQ(gate->getHistoryRecord().back().score, 2000);
  int title = 0, medal = 0;
  // Title and medal follow separate scales: 2500 earns title 2 where 3500 earned title 3, yet both
  // get medal 8.
  gate->getTitleMedalByScore(2500, title, medal);
  EXPECT_EQ(title, 2);
  EXPECT_EQ(medal, 8);
  gate->getTitleMedalByScore(60, title, medal);
  EXPECT_EQ(title, 1);
  EXPECT_EQ(medal, 1);
}

TEST_F(GateMgrTest, DailyStreakFollowsTheCalendar) {
  // The stored date has no year, so the load has to judge it from today's date. The next day adds
  // one up to seven, the same day changes nothing, and a gap or a date ahead of today starts again
  // at 1.
  struct Case {
    int lastMonth, lastDay, streak;
    int year, month, day;
    int expected;
  } cases[] = {
      {2, 28, 3, 2027, 3, 1, 4},    // end of February
      {2, 29, 3, 2028, 3, 1, 4},    // leap year
      {2, 28, 3, 2028, 3, 1, 1},    // 29 February was skipped
      {12, 31, 2, 2028, 1, 1, 3},   // across the new year
      {1, 28, 2, 2027, 2, 1, 1},    // three days missed
      {5, 12, 4, 2027, 5, 12, 4},   // same day
      {5, 12, 7, 2027, 5, 13, 7},   // the streak stops at seven
      {5, 12, 4, 2027, 5, 11, 1},   // the clock was set back
  };
  for (const Case& c : cases) {
    store().setInteger("mon", c.lastMonth);
    store().setInteger("day", c.lastDay);
    store().setInteger("currday", c.streak);
    // Today must be set before the load, which is where the streak is worked out.
    setToday(c.year, c.month, c.day);
    GateMgr* gate = GateMgr::getInstance();
    gate->loadUserInfo();
    EXPECT_EQ(gate->getCurrDay(), c.expected) << c.lastMonth << "/" << c.lastDay << " -> " << c.month << "/" << c.day;
  }
}

TEST_F(GateMgrTest, DamagedValuesAreRepairedNotTrusted) {
  // The raw keys use prop ids, the getters below use types: p3 is type 8 and item1 is type 2.
  // Levels come down to 5, and negative amounts come up to 0.
  store().setInteger("gold", -50);
  store().setInteger("p3", 99);
  store().setInteger("role2", 12);
  store().setInteger("item1", -4);
  store().setInteger("thew", -7);
  store().setInteger("currday", 0);
  // Month 13 and plain text are both dropped as records, so the third one moves up to be the
  // first.
  store().setString("end1", "2027,13,1,500,");
  store().setString("end2", "garbage");
  store().setString("end3", "2027,4,2,800,");
  GateMgr* gate = GateMgr::getInstance();
  EXPECT_EQ(gate->getCurrGold(), 0);
  EXPECT_FALSE(gate->isBeginner());
  EXPECT_EQ(gate->getPropLevel(8), 5);
  EXPECT_EQ(gate->getRoleDef(2)->level, 5);
  EXPECT_EQ(gate->getItemCount(2), 0);
  EXPECT_EQ(gate->getCurrThew(), 0);
  EXPECT_EQ(gate->getCurrDay(), 1);
  ASSERT_EQ(gate->getHistoryRecord().size(), 1u);
  EXPECT_EQ(gate->getHistoryRecord()[0].score, 800);
}

// Damaged gold beside other progress is repaired, told once and written back;
// it never makes the player new again.
TEST_F(GateMgrTest, DamagedGoldIsRepairedOnceAndNeverReadsAsAFirstLaunch) {
  struct Case {
    const char* what;
    std::optional<std::string> gold;  // nothing: the key is missing (or its value NULL)
    int repaired;
  };
  const Case cases[] = {
      {"missing", std::nullopt, 0}, {"text", "lots", 0}, {"decimal", "12.5", 12}, {"spent to -1", "-1", 0}};
  GateMgr* gate = GateMgr::getInstance();
  // With the starting gift this makes five, and it is the other progress that shows a damaged gold
  // value is no first launch.
  gate->addItemNum(2, 4);
  gate->saveUserInfo();
  for (const Case& c : cases) {
    if (c.gold)
      store().setString("gold", *c.gold);
    else
      store().remove("gold");
    {
      LogCapture log;
      gate->loadUserInfo();
      EXPECT_FALSE(gate->isBeginner()) << c.what;
      EXPECT_EQ(gate->getCurrGold(), c.repaired) << c.what;
      EXPECT_EQ(gate->getItemCount(2), 5) << c.what << ": no starting gifts again";
      ASSERT_EQ(log.lines.size(), 1u) << c.what;
      EXPECT_NE(log.lines[0].find("gold"), std::string::npos) << log.lines[0];
    }
    // Saving writes the repaired gold, so the second load logs nothing. It also leaves a sound
    // store for the next case to damage.
    gate->saveUserInfo();
    LogCapture log;
    gate->loadUserInfo();
    EXPECT_TRUE(log.lines.empty()) << c.what << ": the repair was saved";
  }
}

TEST_F(GateMgrTest, OnlyTheNinePropsEnterTheStock) {
  GateMgr* gate = GateMgr::getInstance();
  LogCapture log;
  // 1 is a single bit but lies below the first prop, 3 mixes two bits, and 1024 is one past the
  // last. Each is refused with one log line.
  for (int type : {0, 1, 3, 1024, -2}) gate->addItemNum(type, 3);
  EXPECT_EQ(log.lines.size(), 5u);
  std::vector<int> items;
  gate->getHasItems(items);
  EXPECT_EQ(items, (std::vector<int>{2, 4, 64}));
  gate->saveUserInfo();
  // An unknown type has id 0, so letting one into the stock would show up as this key.
  EXPECT_FALSE(stage::KeyValueStore(store().path()).contains("item0"));
}

// A record dropped at load leaves the list shorter: the keys above it go, or
// the last one would come back as a duplicate.
TEST_F(GateMgrTest, SavingClearsHistoryKeysAboveTheList) {
  store().setInteger("gold", 10);
  store().setString("end1", "2027,2,1,900,");
  // This record has an impossible date and no score, so the load drops it and two remain.
  store().setString("end2", "2027,2,30,");
  store().setString("end3", "2027,2,3,700,");
  GateMgr* gate = GateMgr::getInstance();
  ASSERT_EQ(gate->getHistoryRecord().size(), 2u);
  gate->saveUserInfo();
  stage::KeyValueStore reader(store().path());
  EXPECT_EQ(reader.getString("end2"), "2027,2,3,700,");
  EXPECT_FALSE(reader.contains("end3"));
  gate->loadUserInfo();
  EXPECT_EQ(gate->getHistoryRecord().size(), 2u);
}

TEST_F(GateMgrTest, ListenersSeeTheOldRoleAndTheGoldAdded) {
  GateMgr* gate = GateMgr::getInstance();
  auto* listener = new Listener();
  listener->gate = gate;
  gate->setRoleIndexChangeListener(listener, &Listener::onValue);
  gate->changeCurrRole(3, true);
  // The listener runs before the switch, so the manager still answers with the old role during the
  // call.
  EXPECT_EQ(listener->seenRole, 1);
  EXPECT_EQ(gate->getCurrRoleIndex(), 3);
  gate->changeCurrRole(9, true);  // refused
  EXPECT_EQ(gate->getCurrRoleIndex(), 3);

  auto* gold = new Listener();
  gate->setGoldListener(gold, &Listener::onValue);
  // A negative purchase spends gold, and the manager lets the total go below zero here: -300 + 10
  // = -290. The listener gets the amount added, not the total, and hears nothing of the 10 after
  // its removal.
  gate->buyGold(-300, true);
  gate->removeGoldListener(gold);
  gate->buyGold(10, true);
  EXPECT_EQ(gold->values, (std::vector<int>{-300}));
  EXPECT_EQ(gate->getCurrGold(), -290);
  listener->release();
  gold->release();
}
