#pragma once
// A parsed XML document (libxml2, from memory) with the few queries the content
// loaders need. Parsing is quiet (libxml2 prints nothing) and safe on hostile
// input: no network, no external entities, libxml2's depth limit. The header
// hides libxml2 behind an opaque element handle.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class XmlDocument {
 public:
  // An element of the document; valid while the document lives.
  class Element {
   public:
    Element() = default;
    explicit operator bool() const { return node_ != nullptr; }
    std::string name() const;
    // The attribute's value, or nothing when it is absent.
    std::optional<std::string> attribute(const char* name) const;
    std::string attribute(const char* name, const std::string& fallback) const;
    // Every attribute as (name, value), in document order.
    std::vector<std::pair<std::string, std::string>> attributes() const;
    // The text content of the element and its descendants.
    std::string text() const;
    // The element children, optionally only those with the given name.
    std::vector<Element> children(const char* name = nullptr) const;
    // The first element child with the given name, or an empty element.
    Element child(const char* name) const;

   private:
    friend class XmlDocument;
    explicit Element(void* node) : node_(node) {}
    void* node_ = nullptr;
  };

  XmlDocument() = default;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;
  XmlDocument(XmlDocument&& other) noexcept;
  XmlDocument& operator=(XmlDocument&& other) noexcept;
  ~XmlDocument();

  // Parses bytes; on failure the document is empty and error() says why.
  static XmlDocument parse(std::string_view bytes);
  explicit operator bool() const { return doc_ != nullptr; }
  Element root() const;
  // libxml2's message for the first fault (empty after a good parse).
  const std::string& error() const { return error_; }

 private:
  void* doc_ = nullptr;
  std::string error_;
};

}  // namespace stage
