#pragma once
// One value of a property list: a dictionary, array, string, integer, real,
// boolean, date (kept as its ISO 8601 text) or data (decoded bytes), or null for
// "absent". Accessors never fail: asking a dictionary for a missing key gives the
// shared null value, and the typed getters return their default when the value
// has another type. Numbers written as strings (as many sheet and particle tools
// do) convert to numbers, and numbers convert to text.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace stage {

class PlistValue {
 public:
  enum class Type { Null, Dict, Array, String, Integer, Real, Boolean, Date, Data };
  using Dict = std::map<std::string, PlistValue>;
  using Array = std::vector<PlistValue>;

  PlistValue() = default;
  static PlistValue makeDict(Dict entries);
  static PlistValue makeArray(Array items);
  static PlistValue makeString(std::string text);
  static PlistValue makeInteger(int64_t value);
  static PlistValue makeReal(double value);
  static PlistValue makeBoolean(bool value);
  static PlistValue makeDate(std::string iso8601);
  static PlistValue makeData(std::string bytes);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isDict() const { return type_ == Type::Dict; }
  bool isArray() const { return type_ == Type::Array; }

  // The entry under key, or the null value when this is no dictionary or lacks key.
  const PlistValue& operator[](const std::string& key) const;
  // The item at index, or the null value.
  const PlistValue& at(size_t index) const;
  bool has(const std::string& key) const;
  // The entries (empty unless this is a dictionary).
  const Dict& dict() const;
  // The items (empty unless this is an array).
  const Array& array() const;

  // Text of a string, date or data value; numbers and booleans as text; else fallback.
  std::string asString(const std::string& fallback = {}) const;
  // Integers and reals (truncated), booleans as 0/1, numeric strings; else fallback.
  int64_t asInt(int64_t fallback = 0) const;
  double asDouble(double fallback = 0) const;
  float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
  // Booleans, numbers (non-zero), strings "true"/"yes"/"1"; else fallback.
  bool asBool(bool fallback = false) const;

 private:
  explicit PlistValue(Type type, std::string text = {}) : type_(type), text_(std::move(text)) {}

  Type type_ = Type::Null;
  std::string text_;
  int64_t integer_ = 0;
  double real_ = 0;
  Dict dict_;
  Array array_;
};

}  // namespace stage
