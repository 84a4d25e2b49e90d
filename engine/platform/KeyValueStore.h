#pragma once
// The key-value store of saved progress: integers, booleans and texts by key,
// kept in a SQLite file. A set is visible to the getters at once and reaches the
// file only at the next flush(), which writes every pending set in one
// transaction: whenever the process dies, the file holds the last flushed state.
// The file is opened with SQLite's full integrity check. A file that fails it is
// renamed aside ("<path>.damaged-<n>") with one log line, and the rows that can
// still be read from it go to a fresh file at once (none, for a file that is not
// a store at all). A flush that finds the file damaged does the same: the file
// goes aside with one log line and every value is written to a fresh file. A
// file that cannot be opened for another reason (locked, no access) is left
// alone and the store runs in memory, its flushes failing with a log line. A
// file deleted while the store is open is made again, with every value, at the
// next flush. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace stage {

class KeyValueStore {
 public:
  // Opens the store file at path, creating it when missing.
  explicit KeyValueStore(const std::string& path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The store "store.sqlite" in the writable directory, opened on first use.
  static KeyValueStore& shared();

  // The value under key, or fallback when the key is missing or its value cannot
  // be read as the asked type (a text that is not a number, say). Integers read
  // as texts in decimal; booleans are integers (0 is false).
  int64_t getInteger(const std::string& key, int64_t fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  // The value under key as an integer; nothing when the key is missing or its
  // value is not a whole number.
  std::optional<int64_t> findInteger(const std::string& key) const;

  void setInteger(const std::string& key, int64_t value);
  void setBool(const std::string& key, bool value);
  void setString(const std::string& key, const std::string& value);
  // Deletes the key; the file loses it at the next flush.
  void remove(const std::string& key);

  // Writes every pending set in one transaction; false (with one log line, the
  // sets kept pending) when the file cannot be written.
  bool flush();
  // True when a key has a value (flushed or not).
  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<int64_t, std::string>;

  static bool isDamage(int status);
  int open();
  void close();
  int checkIntegrity();
  int loadRows();
  // Renames the file aside; the name it now has.
  std::string setAside();
  // Opens a fresh file in place of a damaged one and writes every value to it.
  bool replaceDamagedFile(const char* operation);
  void recreateIfGone();
  void set(const std::string& key, Value value);
  void markEveryValuePending();
  int commitPending(std::string& reason);
  bool writePending();
  bool exec(const char* sql);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value> values_;
  std::set<std::string> pending_;
};

}  // namespace stage
