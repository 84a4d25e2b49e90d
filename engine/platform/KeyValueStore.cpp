#include "engine/platform/KeyValueStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/content/Files.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

// Statement with automatic finalisation.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
};

bool parseInteger(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = value;
  return true;
}

// The first "<path>.damaged-<n>" that does not exist yet.
std::string freeDamagedName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(candidate)) return candidate;
  }
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  int status = open();
  if (status == SQLITE_OK) return;
  if (isDamage(status) && std::filesystem::exists(path_)) {
    // values_ holds the rows open() could still read from the damaged file.
    if (replaceDamagedFile("open")) return;
    status = SQLITE_CANTOPEN;
  }
  values_.clear();
  Log::format("KeyValueStore::open,error,cannot open %s (%s); progress will not be saved", path_.c_str(),
              sqlite3_errstr(status));
}

KeyValueStore::~KeyValueStore() { close(); }

KeyValueStore& KeyValueStore::shared() {
  static KeyValueStore store(Files::shared().writablePath() + "store.sqlite");
  return store;
}

// A file that is not a store of ours; anything else (busy, locked, no access)
// leaves the file alone so its progress is not lost.
bool KeyValueStore::isDamage(int status) {
  return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

// Opens the file, checks it and reads every row: SQLITE_OK, or the error (the
// handle is closed again, and values_ keeps whatever rows could be read).
int KeyValueStore::open() {
  int status = sqlite3_open(path_.c_str(), &db_);
  if (status == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    status = checkIntegrity();
    if (status == SQLITE_OK)
      status = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value)", nullptr,
                            nullptr, nullptr);
    // A damaged file still gives the rows it can; a locked one is not read.
    if (status == SQLITE_OK || isDamage(status)) {
      int rows = loadRows();
      if (status == SQLITE_OK) status = rows;
    }
    if (status == SQLITE_OK) return status;
  }
  close();
  return status;
}

void KeyValueStore::close() {
  sqlite3_close(db_);
  db_ = nullptr;
}

bool KeyValueStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The full check, indexes against their tables included: the quick check lets
// a damaged index through, and a key read through it goes missing.
int KeyValueStore::checkIntegrity() {
  Statement check(db_, "PRAGMA integrity_check(1)");
  if (!check) return sqlite3_errcode(db_);
  if (sqlite3_step(check.stmt) != SQLITE_ROW) return sqlite3_errcode(db_);
  auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
  return verdict && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int KeyValueStore::loadRows() {
  Statement rows(db_, "SELECT key, value FROM kv");
  if (!rows) return sqlite3_errcode(db_);
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0));
    int type = sqlite3_column_type(rows.stmt, 1);
    if (!key || type == SQLITE_NULL) continue;
    if (type == SQLITE_INTEGER)
      values_[key] = static_cast<int64_t>(sqlite3_column_int64(rows.stmt, 1));
    else if (auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 1)))
      values_[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 1)));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
}

// Moves the damaged file (and any journal of it) out of the way.
std::string KeyValueStore::setAside() {
  std::string aside = freeDamagedName(path_);
  std::error_code ignored;
  std::filesystem::rename(path_, aside, ignored);
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    if (std::filesystem::exists(path_ + suffix)) std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
  return aside;
}

bool KeyValueStore::replaceDamagedFile(const char* operation) {
  close();
  std::string aside = setAside();
  Log::format("KeyValueStore::%s,error,damaged store %s moved to %s; %zu values go to a fresh file", operation,
              path_.c_str(), aside.c_str(), values_.size());
  // The fresh file is empty: open() adds no rows to the values kept in memory.
  if (open() != SQLITE_OK) return false;
  markEveryValuePending();
  std::string reason;
  if (commitPending(reason) == SQLITE_OK) return true;
  Log::format("KeyValueStore::%s,error,cannot write the fresh %s: %s", operation, path_.c_str(), reason.c_str());
  return false;
}

int64_t KeyValueStore::getInteger(const std::string& key, int64_t fallback) const {
  return findInteger(key).value_or(fallback);
}

std::optional<int64_t> KeyValueStore::findInteger(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (auto* number = std::get_if<int64_t>(&found->second)) return *number;
  int64_t parsed = 0;
  if (!parseInteger(std::get<std::string>(found->second), parsed)) return std::nullopt;
  return parsed;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
  if (!contains(key)) return fallback;
  int64_t sentinel = fallback ? 1 : 0;
  return getInteger(key, sentinel) != 0;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (auto* number = std::get_if<int64_t>(&found->second)) return std::to_string(*number);
  return std::get<std::string>(found->second);
}

void KeyValueStore::setInteger(const std::string& key, int64_t value) { set(key, value); }

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, int64_t{value ? 1 : 0}); }

void KeyValueStore::setString(const std::string& key, const std::string& value) { set(key, value); }

void KeyValueStore::remove(const std::string& key) {
  if (values_.erase(key) != 0) pending_.insert(key);
}

void KeyValueStore::set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  pending_.insert(key);
}

void KeyValueStore::markEveryValuePending() {
  for (const auto& entry : values_) pending_.insert(entry.first);
}

bool KeyValueStore::flush() {
  if (pending_.empty()) return true;
  recreateIfGone();
  std::string reason;
  int status = commitPending(reason);
  if (status == SQLITE_OK) return true;
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) return replaceDamagedFile("flush");
  Log::format("KeyValueStore::flush,error,cannot write %s: %s", path_.c_str(), reason.c_str());
  return false;
}

// One transaction with every pending set and removal: SQLITE_OK, or the error
// with SQLite's reason (the sets stay pending).
int KeyValueStore::commitPending(std::string& reason) {
  if (!db_) {
    reason = "the file could not be opened";
    return SQLITE_CANTOPEN;
  }
  if (!exec("BEGIN IMMEDIATE")) {
    reason = std::string("cannot begin a transaction: ") + sqlite3_errmsg(db_);
    return sqlite3_errcode(db_);
  }
  if (!writePending() || !exec("COMMIT")) {
    int status = sqlite3_errcode(db_);
    reason = sqlite3_errmsg(db_);  // read before the rollback resets it
    exec("ROLLBACK");
    return status == SQLITE_OK ? SQLITE_ERROR : status;
  }
  pending_.clear();
  return SQLITE_OK;
}

// The file went away under the open handle (its directory deleted while the
// game runs): a new file takes every value, so what was saved before stays too.
void KeyValueStore::recreateIfGone() {
  std::error_code ignored;
  if (!db_ || std::filesystem::exists(path_, ignored)) return;
  close();
  std::map<std::string, Value> kept = values_;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  int status = open();
  values_ = std::move(kept);
  markEveryValuePending();
  if (status == SQLITE_OK) Log::format("KeyValueStore::flush,%s was gone,writing every value anew", path_.c_str());
}

bool KeyValueStore::writePending() {
  Statement upsert(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)");
  Statement erase(db_, "DELETE FROM kv WHERE key = ?1");
  if (!upsert || !erase) return false;
  for (const std::string& key : pending_) {
    auto found = values_.find(key);
    if (found == values_.end()) {
      sqlite3_bind_text(erase.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(erase.stmt) != SQLITE_DONE) return false;
      sqlite3_reset(erase.stmt);
      continue;
    }
    const Value& value = found->second;
    sqlite3_bind_text(upsert.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* number = std::get_if<int64_t>(&value))
      sqlite3_bind_int64(upsert.stmt, 2, *number);
    else
      sqlite3_bind_text(upsert.stmt, 2, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(upsert.stmt) != SQLITE_DONE) return false;
    sqlite3_reset(upsert.stmt);
  }
  return true;
}

}  // namespace stage
