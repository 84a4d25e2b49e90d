/*
 * Stores a property-list value as a type tag plus separate fields for the kinds of storage, and
 * converts between kinds on reading. The make functions fill the field that belongs to the tag,
 * and the typed getters choose by the tag which field to read. Lookups in a value of the wrong
 * type find an empty dict_ or array_ and end at one shared null, which lets callers chain them
 * without checks, as in list["metadata"]["format"].
 */
#include "engine/content/PlistValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace stage {
namespace {

const PlistValue& nullValue() {
  static const PlistValue value;
  return value;
}

// Reads the number at the start of text and ignores what follows it, so "12px" gives 12; out is
// untouched when there is none.
bool parseNumber(const std::string& text, double* out) {
  const char* begin = text.c_str();
  while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  if (end == begin) return false;
  *out = value;
  return true;
}

std::string numberText(double value) {
  char buffer[32];
  // Without a precision to_chars writes the shortest text that reads back to the same double, 0.1
  // as "0.1", which fits in 32 characters.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

PlistValue PlistValue::makeDict(Dict entries) {
  PlistValue v(Type::Dict);
  v.dict_ = std::move(entries);
  return v;
}

PlistValue PlistValue::makeArray(Array items) {
  PlistValue v(Type::Array);
  v.array_ = std::move(items);
  return v;
}

PlistValue PlistValue::makeString(std::string text) { return PlistValue(Type::String, std::move(text)); }

PlistValue PlistValue::makeDate(std::string iso8601) { return PlistValue(Type::Date, std::move(iso8601)); }

PlistValue PlistValue::makeData(std::string bytes) { return PlistValue(Type::Data, std::move(bytes)); }

PlistValue PlistValue::makeInteger(int64_t value) {
  PlistValue v(Type::Integer);
  v.integer_ = value;
  return v;
}

PlistValue PlistValue::makeBoolean(bool value) {
  PlistValue v(Type::Boolean);
  // Kept as 0 or 1 in integer_, where asInt() and asDouble() read it like an integer.
  v.integer_ = value ? 1 : 0;
  return v;
}

PlistValue PlistValue::makeReal(double value) {
  PlistValue v(Type::Real);
  v.real_ = value;
  return v;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
  auto it = dict_.find(key);
  return it == dict_.end() ? nullValue() : it->second;
}

const PlistValue& PlistValue::at(size_t index) const { return index < array_.size() ? array_[index] : nullValue(); }

bool PlistValue::has(const std::string& key) const { return dict_.count(key) != 0; }

const PlistValue::Dict& PlistValue::dict() const { return dict_; }

const PlistValue::Array& PlistValue::array() const { return array_; }

std::string PlistValue::asString(const std::string& fallback) const {
  switch (type_) {
    case Type::String:
    case Type::Date:
    case Type::Data:
      return text_;
    case Type::Integer:
      return std::to_string(integer_);
    case Type::Real:
      return numberText(real_);
    case Type::Boolean:
      return integer_ ? "true" : "false";
    default:
      return fallback;
  }
}

double PlistValue::asDouble(double fallback) const {
  double parsed = 0;
  switch (type_) {
    case Type::Integer:
    case Type::Boolean:
      return static_cast<double>(integer_);
    case Type::Real:
      return real_;
    case Type::String:
      return parseNumber(text_, &parsed) ? parsed : fallback;
    default:
      return fallback;
  }
}

int64_t PlistValue::asInt(int64_t fallback) const {
  // Returned directly, because a trip through double would round large integers beyond 2^53.
  if (type_ == Type::Integer || type_ == Type::Boolean) return integer_;
  // NaN as the fallback tells "no number" apart from a real 0. The limits sit just inside the
  // int64_t range, so the cast below is defined; the string "12.9" gives 12.
  double value = asDouble(std::nan(""));
  // The comparison also fails for NaN, i.e. for values that are no number.
  if (!(value >= -9.2e18 && value <= 9.2e18)) return fallback;
  return static_cast<int64_t>(value);
}

bool PlistValue::asBool(bool fallback) const {
  switch (type_) {
    case Type::Boolean:
    case Type::Integer:
      return integer_ != 0;
    case Type::Real:
      return real_ != 0;
    case Type::String:
      // Other text is false, not fallback: "on" gives false even when fallback is true.
      return text_ == "true" || text_ == "YES" || text_ == "yes" || text_ == "1";
    default:
      return fallback;
  }
}

}  // namespace stage
