#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sqlite3.h>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using stage::KeyValueStore;

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}


}  // namespace

TEST(KeyValueStore, ReadsValuesAsTheAskedTypeOrGivesTheFallback) {
  TempDir dir;
  KeyValueStore store(dir.file("store.sqlite"));
  store.setInteger("gold", 1200);
  store.setInteger("negative", -7);
  store.setBool("sound", true);
  store.setBool("reward", false);
  store.setString("title", "runner");
  store.setString("numeric", "42");
  store.setString("empty", "");

  EXPECT_EQ(store.getInteger("gold"), 1200);
  EXPECT_EQ(store.getInteger("negative"), -7);
  EXPECT_EQ(store.getInteger("missing", 5), 5);
  EXPECT_EQ(store.getInteger("numeric"), 42);
  EXPECT_EQ(store.getInteger("title", 9), 9);
  EXPECT_EQ(store.getInteger("empty", 3), 3);
  EXPECT_TRUE(store.getBool("sound"));
  EXPECT_FALSE(store.getBool("reward", true));
  EXPECT_TRUE(store.getBool("missing", true));
  EXPECT_TRUE(store.getBool("gold"));
  EXPECT_TRUE(store.getBool("title", true));
  EXPECT_EQ(store.getString("title"), "runner");
  EXPECT_EQ(store.getString("gold"), "1200");
  EXPECT_EQ(store.getString("empty", "x"), "");
  EXPECT_EQ(store.getString("missing", "none"), "none");

  store.setString("gold", "changed type");
  EXPECT_EQ(store.getString("gold"), "changed type");
  EXPECT_EQ(store.getInteger("gold", -1), -1);
}

TEST(KeyValueStore, OnlyFlushedSetsReachTheFile) {
  TempDir dir;
  std::string path = dir.file("sub/dir/store.sqlite");
  {
    KeyValueStore store(path);
    store.setInteger("best", 10);
    store.setString("name", "one\ntwo 'quoted' \xe4\xb8\xad");
    EXPECT_TRUE(store.flush());
    store.setInteger("best", 99);
    store.setInteger("unsaved", 1);
    EXPECT_EQ(store.getInteger("best"), 99);
  }
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.getInteger("best"), 10);
  EXPECT_EQ(reopened.getString("name"), "one\ntwo 'quoted' \xe4\xb8\xad");
  EXPECT_FALSE(reopened.contains("unsaved"));
  EXPECT_TRUE(reopened.flush());
}

TEST(KeyValueStore, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
  TempDir dir;
  std::string path = dir.file("store.sqlite");
  {
    KeyValueStore good(path);
    for (int i = 0; i < 500; ++i) good.setString("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(good.flush());
  }
  std::string valid = readFile(path);
  ASSERT_GT(valid.size(), 8192u);
  const std::vector<std::string> damages = {
      "this is not a database at all, just some text that was written over the save",
      valid.substr(0, 4096),
      valid.substr(0, 16) + std::string(valid.size() - 16, '\x5a'),
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    writeFile(path, damages[i]);
    LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(log.lines.size(), 1u) << "damage " << i;
    EXPECT_FALSE(store.contains("key1")) << "damage " << i;
    std::string aside = path + ".damaged-" + std::to_string(i + 1);
    EXPECT_EQ(readFile(aside), damages[i]) << "damage " << i;
    store.setInteger("fresh", 1);
    EXPECT_TRUE(store.flush());
  }
  KeyValueStore last(path);
  EXPECT_EQ(last.getInteger("fresh"), 1);
}

// A child writes and flushes in a loop, telling the parent each value it has
// flushed, and is killed at a random moment; the reopened store must hold the
// last value told (or the one being flushed when it died), never a mixture.
TEST(KeyValueStore, KilledWriterLeavesTheLastFlushedState) {
  TempDir dir;
  std::string path = dir.file("store.sqlite");
  constexpr int kKeys = 40;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    KeyValueStore store(path);
    for (int64_t round = 1;; ++round) {
      for (int k = 0; k < kKeys; ++k) store.setInteger("k" + std::to_string(k), round);
      store.setString("text", "round " + std::to_string(round));
      if (!store.flush()) _exit(3);
      if (write(pipeFds[1], &round, sizeof round) != sizeof round) _exit(4);
    }
  }
  close(pipeFds[1]);
  int64_t told = 0, round = 0;
  while (told < 200 && read(pipeFds[0], &round, sizeof round) == sizeof round) told = round;
  kill(child, SIGKILL);
  while (read(pipeFds[0], &round, sizeof round) == sizeof round) told = round;
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << status;

  LogCapture log;
  KeyValueStore store(path);
  EXPECT_EQ(log.lines.size(), 0u);
  int64_t saved = store.getInteger("k0");
  EXPECT_TRUE(saved == told || saved == told + 1) << "told " << told << ", saved " << saved;
  for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store.getInteger("k" + std::to_string(k)), saved);
  EXPECT_EQ(store.getString("text"), "round " + std::to_string(saved));
}

TEST(KeyValueStore, SharedStoreLivesInTheWritableDirectory) {
  TempDir dir;
  stage::Files::shared().setWritablePath(dir.path());
  KeyValueStore::shared().setInteger("gold", 5);
  EXPECT_TRUE(KeyValueStore::shared().flush());
  EXPECT_TRUE(std::filesystem::exists(dir.file("store.sqlite")));
}

namespace {

// Runs sql on the file at path through a connection of its own, kept open.
sqlite3* openDirect(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  return db;
}

}  // namespace

TEST(KeyValueStore, ALockedFileIsLeftAloneAndKeepsItsProgress) {
  TempDir dir;
  std::string path = dir.file("store.sqlite");
  {
    KeyValueStore first(path);
    first.setInteger("gold", 900);
    ASSERT_TRUE(first.flush());
  }
  sqlite3* other = openDirect(path, "BEGIN EXCLUSIVE; UPDATE kv SET value = 901 WHERE key = 'gold'");
  {
    LogCapture log;
    KeyValueStore locked(path);
    EXPECT_FALSE(locked.contains("gold"));
    locked.setInteger("gold", 0);
    EXPECT_FALSE(locked.flush());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("could not be opened"), std::string::npos) << "the reason is told: " << log.lines[1];
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(KeyValueStore(path).getInteger("gold"), 901);
}

TEST(KeyValueStore, RowsWithoutAValueReadAsMissing) {
  TempDir dir;
  std::string path = dir.file("store.sqlite");
  sqlite3_close(openDirect(path, "CREATE TABLE kv (key TEXT, value); INSERT INTO kv VALUES ('a', NULL), (NULL, 3), "
                                 "('b', 'text'), ('c', 7)"));
  KeyValueStore store(path);
  EXPECT_FALSE(store.contains("a"));
  EXPECT_EQ(store.getString("b"), "text");
  EXPECT_EQ(store.getInteger("c"), 7);
}

// The file's directory goes while the game runs: the next flush makes the file
// again with every value, those saved before as well as the new ones.
TEST(KeyValueStore, AFileDeletedWhileOpenIsWrittenAnewWithEveryValue) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("saves"));
  std::string path = dir.file("saves/store.sqlite");
  KeyValueStore store(path);
  store.setInteger("gold", 1);
  store.setString("name", "Quenz");
  ASSERT_TRUE(store.flush());
  std::filesystem::remove_all(dir.file("saves"));
  store.setInteger("gold", 2);
  EXPECT_TRUE(store.flush());
  KeyValueStore reread(path);
  EXPECT_EQ(reread.getInteger("gold"), 2);
  EXPECT_EQ(reread.getString("name"), "Quenz");
}

namespace {

// A store file holding a few progress keys, closed again.
void writeProgress(const std::string& path) {
  KeyValueStore store(path);
  store.setInteger("best", 5);
  store.setInteger("gold", 1200);
  store.setInteger("item1", 3);
  store.setString("end1", "2027,3,1,500,");
  ASSERT_TRUE(store.flush());
}

}  // namespace

// A damaged index passes SQLite's quick check, and "gold" read through it goes
// missing: the full check catches it, and the rows, still whole in the table,
// go to a fresh file.
TEST(KeyValueStore, AFileWithADamagedIndexIsSetAsideWithItsRowsKept) {
  TempDir dir;
  std::string path = dir.file("store.sqlite");
  writeProgress(path);
  std::string bytes = readFile(path);
  size_t inIndex = bytes.rfind("gold");  // the index page follows the table's
  ASSERT_NE(inIndex, std::string::npos);
  bytes[inIndex + 3] = 'e';
  writeFile(path, bytes);
  {
    LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(store.getInteger("gold"), 1200);
    EXPECT_EQ(store.getString("end1"), "2027,3,1,500,");
  }
  EXPECT_EQ(readFile(path + ".damaged-1"), bytes);
  LogCapture log;
  KeyValueStore fresh(path);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(fresh.getInteger("gold"), 1200);
  EXPECT_EQ(fresh.getInteger("item1"), 3);
}

// The file is damaged after it was opened: every flush would fail with
// "database disk image is malformed". The first one sets the file aside and
// writes every value to a fresh file, and later saves work again.
TEST(KeyValueStore, AFlushThatFindsTheFileDamagedWritesEveryValueToAFreshFile) {
  TempDir dir;
  std::string path = dir.file("store.sqlite");
  writeProgress(path);
  KeyValueStore store(path);
  std::string bytes = readFile(path);
  ASSERT_EQ(bytes.size(), 3 * 4096u);
  bytes[4096] = bytes[8192] = '\0';  // the page types of the table and its index
  ++bytes[27];                       // the change counter: the open handle reads the pages again
  writeFile(path, bytes);
  store.setInteger("gold", 1300);
  {
    LogCapture log;
    EXPECT_TRUE(store.flush());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path + ".damaged-1"), std::string::npos) << log.lines[0];
  }
  store.setInteger("best", 6);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(readFile(path + ".damaged-1"), bytes);
  LogCapture log;
  KeyValueStore reopened(path);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(reopened.getInteger("gold"), 1300);
  EXPECT_EQ(reopened.getInteger("best"), 6);
  EXPECT_EQ(reopened.getString("end1"), "2027,3,1,500,");
}
