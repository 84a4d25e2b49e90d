/*
 * Turns attribute and property text of a Tiled file into checked numbers, colours and property
 * lists, while keeping the outcome of the load. The numeric readers go through number(), which
 * records a fault for malformed text and still returns a usable fallback, so a reader can run on
 * and look at ok() later. Faults and warnings part ways here: a fault sticks in error_, while a
 * warning goes to a list owned by the caller, which several states may share.
 */
#include "engine/content/TmxReadState.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/content/Files.h"

namespace stage {
namespace {

// The message in count() spells this limit out as 65536, so the two must change together.
constexpr int64_t kMaxSide = 1 << 16;
// Class properties nest; a hostile file could nest them without end.
constexpr int kMaxMemberDepth = 32;

const char* const kPropertyTypes[] = {"string", "int", "float", "bool", "color", "file", "object", "class"};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Later faults are usually consequences of the first, so they are dropped. An empty text would
// leave ok() true.
std::nullptr_t TmxReadState::fail(const std::string& what) {
  if (error_.empty()) error_ = what;
  return nullptr;
}

// A text already listed is not added again, so one fault repeated over many tiles gives one entry.
// Without a list the warning is dropped.
void TmxReadState::warn(const std::string& what) {
  if (warnings_ && std::find(warnings_->begin(), warnings_->end(), what) == warnings_->end()) warnings_->push_back(what);
}

std::string TmxReadState::resolve(const std::string& relative) const { return Files::resolve(baseDir_, relative); }

double TmxReadState::number(const Element& element, const char* name, double fallback) {
  std::optional<std::string> text = element ? element.attribute(name) : std::nullopt;
  if (!text) return fallback;
  char* end = nullptr;
  double value = std::strtod(text->c_str(), &end);
  // The whole text must be consumed: "12px" stops at 'p' and "" consumes nothing, so both are
  // faults. strtod accepts "inf" and "nan", hence the finite check.
  if (end == text->c_str() || *end != '\0' || !std::isfinite(value)) {
    fail("attribute " + std::string(name) + " of <" + element.name() + "> is not a number: '" + *text + "'");
    return fallback;
  }
  return value;
}

int TmxReadState::count(const Element& element, const char* name) {
  double value = number(element, name, 0);
  // An absent attribute arrives as 0 and fails the range check. After any fault, even an earlier
  // one, the result is 1, so callers never get a zero size.
  if (ok() && (value < 1 || value > kMaxSide || value != std::floor(value)))
    fail("<" + element.name() + "> needs a whole " + name + " from 1 to 65536");
  return ok() ? static_cast<int>(value) : 1;
}

int TmxReadState::whole(const Element& element, const char* name, double fallback) {
  // Fractions are cut toward zero, 2.7 giving 2. The fallback is clamped as well, so callers may
  // pass a product larger than int.
  return clampedInt(number(element, name, fallback));
}

bool TmxReadState::flag(const Element& element, const char* name, bool fallback) {
  std::optional<std::string> text = element ? element.attribute(name) : std::nullopt;
  if (!text) return fallback;
  // The words are matched first because number() would record them as faults.
  if (*text == "true") return true;
  if (*text == "false") return false;
  return number(element, name, fallback) != 0;
}

std::optional<Color> TmxReadState::parseColor(const std::string& text) {
  std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Held as alpha, red, green, blue, with alpha opaque by default. Six digits start at index 1:
  // "#FF8000" fills 255, 128, 0 and leaves alpha at 255, while "#80FF0000" starts at 0 and sets
  // alpha to 128.
  uint8_t bytes[4] = {255, 0, 0, 0};
  int first = hex.size() == 8 ? 0 : 1;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[first + i / 2] = static_cast<uint8_t>(high * 16 + low);
  }
  return Color(bytes[1], bytes[2], bytes[3], bytes[0]);
}

std::optional<Color> TmxReadState::color(const Element& element, const char* name) {
  std::optional<std::string> text = element ? element.attribute(name) : std::nullopt;
  if (!text) return std::nullopt;
  std::optional<Color> result = parseColor(*text);
  if (!result) warn("attribute " + std::string(name) + " of <" + element.name() + "> is not a colour: '" + *text + "'");
  return result;
}

uint32_t TmxReadState::gid(const Element& element, const char* name) {
  double value = number(element, name, 0);
  // Checked before the cast, since converting an out-of-range double is undefined. The full 32
  // bits are allowed because Tiled keeps flip flags in the top bits.
  return value > 0 && value <= 4294967295.0 ? static_cast<uint32_t>(value) : 0;
}

int TmxReadState::clampedInt(double value) {
  // NaN differs from itself; std::clamp would pass it through to an undefined cast.
  if (!(value == value)) return 0;
  return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

// The value attribute, else the text (Tiled writes multi-line strings as text).
TmxProperties TmxReadState::properties(const Element& owner) {
  TmxProperties result;
  for (const Element& property : owner.child("properties").children("property")) {
    std::optional<std::string> value = property.attribute("value");
    // A repeated name overwrites the earlier value here, whereas typedProperties() keeps both
    // entries. A value attribute that is present but empty still wins over the text.
    result[property.attribute("name", "")] = value ? *value : property.text();
  }
  return result;
}

TmxPropertyList TmxReadState::typedProperties(const Element& owner, int depth) {
  TmxPropertyList result;
  if (depth >= kMaxMemberDepth) {
    warn("class properties nest deeper than 32 levels; the deeper members are left out");
    return result;
  }
  for (const Element& element : owner.child("properties").children("property")) {
    TmxProperty property;
    property.name = element.attribute("name", "");
    property.type = element.attribute("type", "string");
    property.propertyType = element.attribute("propertytype", "");
    if (std::find(std::begin(kPropertyTypes), std::end(kPropertyTypes), property.type) == std::end(kPropertyTypes))
      warn("property " + property.name + " has the unknown type '" + property.type + "'; it is read as text");
    if (property.type == "class") {
      // The members sit in a <properties> child of the property itself, so the same reader
      // recurses. Levels 0 to 31 are read; level 32 comes back empty with a warning.
      property.members = typedProperties(element, depth + 1);
    } else {
      std::optional<std::string> value = element.attribute("value");
      property.value = value ? *value : element.text();
    }
    result.push_back(std::move(property));
  }
  return result;
}

}  // namespace stage
