/*
 * Turns XML property-list text into a PlistValue tree. Plist::load() fetches the text and hands it
 * to parse(), which builds the XML document, picks the single top element and lets a ValueReader
 * walk down from it, one nested read() call per level of dict or array. Faults travel beside the
 * values: a failing reader records a message and returns null, the containers stop at it, and
 * parse() logs it and drops the partial tree.
 */
#include "engine/content/Plist.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/content/Base64.h"
#include "engine/content/Files.h"
#include "engine/content/XmlDocument.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

using Element = XmlDocument::Element;

// Turns one element into a value; on a fault sets error and returns null.
class ValueReader {
 public:
  PlistValue read(const Element& element) {
    std::string tag = element.name();
    if (tag == "dict") return readDict(element);
    if (tag == "array") return readArray(element);
    if (tag == "string") return PlistValue::makeString(element.text());
    if (tag == "integer") return readInteger(element);
    if (tag == "real") return readReal(element);
    if (tag == "true" || tag == "false") return PlistValue::makeBoolean(tag == "true");
    if (tag == "date") return PlistValue::makeDate(element.text());
    if (tag == "data") return readData(element);
    return fail("unknown element <" + tag + ">");
  }

  const std::string& error() const { return error_; }

 private:
  PlistValue fail(const std::string& what) {
    // Keeps the first message, so a container that fails afterwards cannot cover the cause.
    if (error_.empty()) error_ = what;
    return {};
  }

  PlistValue readDict(const Element& element) {
    PlistValue::Dict entries;
    std::vector<Element> items = element.children();
    // Children come in pairs, key at i and value at i + 1; the error_ test stops the walk after a
    // value that failed.
    for (size_t i = 0; i < items.size() && error_.empty(); i += 2) {
      if (items[i].name() != "key") return fail("dict entry without <key>");
      if (i + 1 >= items.size()) return fail("key " + items[i].text() + " has no value");
      // A repeated key keeps its last value.
      entries[items[i].text()] = read(items[i + 1]);
    }
    return error_.empty() ? PlistValue::makeDict(std::move(entries)) : PlistValue();
  }

  PlistValue readArray(const Element& element) {
    PlistValue::Array items;
    for (const Element& child : element.children()) {
      items.push_back(read(child));
      if (!error_.empty()) return {};
    }
    return PlistValue::makeArray(std::move(items));
  }

  PlistValue readInteger(const Element& element) {
    std::string text = element.text();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it, so an old ERANGE would condemn a good
    // number.
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) return fail("bad integer '" + text + "'");
    return PlistValue::makeInteger(value);
  }

  PlistValue readReal(const Element& element) {
    std::string text = element.text();
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Overflow comes back from strtod as infinity, so the finite test catches it along with a
    // written "inf" or "nan".
    if (end == text.c_str() || !std::isfinite(value)) return fail("bad real '" + text + "'");
    return PlistValue::makeReal(value);
  }

  PlistValue readData(const Element& element) {
    std::optional<std::string> bytes = Base64::decode(element.text());
    if (!bytes) return fail("bad base64 in <data>");
    return PlistValue::makeData(std::move(*bytes));
  }

  std::string error_;
};

}  // namespace

std::optional<PlistValue> Plist::parse(std::string_view bytes, const std::string& source) {
  if (bytes.starts_with("bplist")) {
    Log::format("Plist::parse,error,%s: binary property lists are not read; save it as XML", source.c_str());
    return std::nullopt;
  }
  XmlDocument document = XmlDocument::parse(bytes);
  if (!document) {
    Log::format("Plist::parse,error,%s: %s", source.c_str(), document.error().c_str());
    return std::nullopt;
  }
  Element root = document.root();
  // A root that is not named plist is taken as the value itself, so a bare dict parses too.
  std::vector<Element> top = root.name() == "plist" ? root.children() : std::vector<Element>{root};
  if (top.size() != 1) {
    Log::format("Plist::parse,error,%s: a plist holds exactly one value", source.c_str());
    return std::nullopt;
  }
  ValueReader reader;
  PlistValue value = reader.read(top.front());
  // Ask the reader, not the value: a fault leaves its message here however deep it occurred.
  if (!reader.error().empty()) {
    Log::format("Plist::parse,error,%s: %s", source.c_str(), reader.error().c_str());
    return std::nullopt;
  }
  return value;
}

std::optional<PlistValue> Plist::load(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return std::nullopt;
  return parse(*text, path);
}

}  // namespace stage
