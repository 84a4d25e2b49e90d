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
    setAside();
    status = open();
    if (status == SQLITE_OK) return;
  }
  Log::format("KeyValueStore::open,error,cannot open %s (%s); progress will not be saved", path_.c_str(),
              sqlite3_errstr(status));
}

KeyValueStore::~KeyValueStore() { sqlite3_close(db_); }

KeyValueStore& KeyValueStore::shared() {
  static KeyValueStore store(Files::shared().writablePath() + "store.sqlite");
  return store;
}

// A file that is not a store of ours; anything else (busy, locked, no access)
// leaves the file alone so its progress is not lost.
bool KeyValueStore::isDamage(int status) {
  return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

// Opens the file and reads every row: SQLITE_OK, or the error (the handle is
// closed again).
int KeyValueStore::open() {
  int status = sqlite3_open(path_.c_str(), &db_);
  if (status == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    status = createSchema();
    if (status == SQLITE_OK) status = loadRows();
    if (status == SQLITE_OK) return status;
  }
  sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
  return status;
}

bool KeyValueStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

int KeyValueStore::createSchema() {
  Statement check(db_, "PRAGMA quick_check");
  if (!check) return sqlite3_errcode(db_);
  if (sqlite3_step(check.stmt) != SQLITE_ROW) return sqlite3_errcode(db_);
  auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
  if (!verdict || std::string(verdict) != "ok") return SQLITE_CORRUPT;
  return sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr,
                      nullptr);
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
    else
      values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 1)));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
}

// Moves the unreadable file (and any journal of it) out of the way.
void KeyValueStore::setAside() {
  std::string aside = freeDamagedName(path_);
  std::error_code ignored;
  std::filesystem::rename(path_, aside, ignored);
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    if (std::filesystem::exists(path_ + suffix)) std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
  Log::format("KeyValueStore::open,error,damaged store %s moved to %s; starting empty", path_.c_str(), aside.c_str());
}

int64_t KeyValueStore::getInteger(const std::string& key, int64_t fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (auto* number = std::get_if<int64_t>(&found->second)) return *number;
  int64_t parsed = 0;
  return parseInteger(std::get<std::string>(found->second), parsed) ? parsed : fallback;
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

void KeyValueStore::set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  pending_.insert(key);
}

bool KeyValueStore::flush() {
  if (pending_.empty()) return true;
  recreateIfGone();
  if (!db_ || !exec("BEGIN IMMEDIATE")) {
    Log::format("KeyValueStore::flush,error,cannot begin a transaction on %s: %s", path_.c_str(),
                db_ ? sqlite3_errmsg(db_) : "the file could not be opened");
    return false;
  }
  if (!writePending() || !exec("COMMIT")) {
    std::string reason = sqlite3_errmsg(db_);  // before the rollback resets it
    exec("ROLLBACK");
    Log::format("KeyValueStore::flush,error,cannot write %s: %s", path_.c_str(), reason.c_str());
    return false;
  }
  pending_.clear();
  return true;
}

// The file went away under the open handle (its directory deleted while the
// game runs): a new file takes every value, so what was saved before stays too.
void KeyValueStore::recreateIfGone() {
  std::error_code ignored;
  if (!db_ || std::filesystem::exists(path_, ignored)) return;
  sqlite3_close(db_);
  db_ = nullptr;
  std::map<std::string, Value> kept = values_;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  int status = open();
  values_ = std::move(kept);
  for (const auto& entry : values_) pending_.insert(entry.first);
  if (status == SQLITE_OK) Log::format("KeyValueStore::flush,%s was gone,writing every value anew", path_.c_str());
}

bool KeyValueStore::writePending() {
  Statement upsert(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)");
  if (!upsert) return false;
  for (const std::string& key : pending_) {
    const Value& value = values_.at(key);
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
