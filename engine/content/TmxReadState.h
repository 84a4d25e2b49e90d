#pragma once
// What the readers of one Tiled file share while they walk it: the folder its
// relative paths start from, the content scale, the first fault (which ends the
// load) and the warnings (which do not), and the attribute readers that keep
// both. Tiled writes pixels with y downwards; the readers hand out points.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/TmxMap.h"
#include "engine/content/XmlDocument.h"
#include "engine/core/Color.h"

namespace stage {

class TmxReadState {
 public:
  using Element = XmlDocument::Element;

  TmxReadState(std::string baseDir, float scale, std::vector<std::string>* warnings)
      : baseDir_(std::move(baseDir)), scale_(scale), warnings_(warnings) {}

  float scale() const { return scale_; }
  const std::string& baseDir() const { return baseDir_; }
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }
  // Keeps the first fault; returns null so that readers can `return fail(...)`.
  std::nullptr_t fail(const std::string& what);
  void warn(const std::string& what);
  // The same warnings list for a reader of another file (an external tileset, a template).
  std::vector<std::string>* warnings() const { return warnings_; }

  // path (as written in the file) against the file's folder.
  std::string resolve(const std::string& relative) const;

  // A numeric attribute; fallback when absent, a fault when it is no number.
  double number(const Element& element, const char* name, double fallback);
  // A pixel measure (0 when absent) in points.
  float points(const Element& element, const char* name) { return static_cast<float>(number(element, name, 0) / scale_); }
  // A required whole number from 1 to 65536.
  int count(const Element& element, const char* name);
  // A whole number within int's range (0 when absent).
  int whole(const Element& element, const char* name, double fallback = 0);
  // A 0/1 (or true/false) attribute.
  bool flag(const Element& element, const char* name, bool fallback);
  // A "#AARRGGBB", "#RRGGBB" attribute (the '#' may be left out); a warning and
  // nothing when it is no colour.
  std::optional<Color> color(const Element& element, const char* name);
  // A gid attribute (0 when absent or out of range).
  uint32_t gid(const Element& element, const char* name);

  // The <properties> child of owner as text by name.
  static TmxProperties properties(const Element& owner);
  // The same with types and class members (depth: how deep in class members owner sits).
  TmxPropertyList typedProperties(const Element& owner, int depth = 0);

  // value as an int, held within int's range (a file may say anything).
  static int clampedInt(double value);
  // Colour texts as Tiled writes them; nothing when text is no colour.
  static std::optional<Color> parseColor(const std::string& text);

 private:
  std::string baseDir_;
  float scale_;
  std::vector<std::string>* warnings_;
  std::string error_;
};

}  // namespace stage
