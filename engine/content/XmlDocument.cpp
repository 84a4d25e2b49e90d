/*
 * Wraps a libxml2 tree so that callers handle standard strings and light element handles instead
 * of libxml2's types. parse() builds the tree while a QuietLibxml guard catches the messages, and
 * the resulting XmlDocument owns the tree until it is destroyed. Elements are bare pointers into
 * that tree, so they must not outlive it. Queries on an empty Element give empty results, which
 * lets callers chain child() and children() without checking each step.
 */
#include "engine/content/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <utility>

namespace stage {
namespace {

// The header stores nodes as void* to keep libxml2 out of it; this is the way back.
xmlNodePtr asNode(void* node) { return static_cast<xmlNodePtr>(node); }

// Takes ownership: libxml2 allocated the text, so it is copied and then released with xmlFree.
// Null becomes an empty string.
std::string takeXmlString(xmlChar* text) {
  if (!text) return {};
  std::string result(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return result;
}

void silentError(void*, const char*, ...) {}

#if LIBXML_VERSION >= 21200
using ErrorPointer = const xmlError*;
#else
using ErrorPointer = xmlErrorPtr;
#endif

// While it lives, libxml2's faults come here and nowhere else: the first one is
// kept (on one line) for the document's error(), nothing reaches standard error
// (encoding faults bypass the parser options), and the loaders log one line.
class QuietLibxml {
 public:
  // libxml2 keeps its handlers in global state, so the ones in place are saved before the body
  // replaces them.
  QuietLibxml()
      : previous_(xmlStructuredError),
        previousContext_(xmlStructuredErrorContext),
        previousGeneric_(xmlGenericError),
        previousGenericContext_(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(this, keepFirst);
    xmlSetGenericErrorFunc(nullptr, silentError);
  }
  ~QuietLibxml() {
    // The context comes first in these setters. Guards must end in reverse order of creation, as
    // locals do, for the right handlers to come back.
    xmlSetStructuredErrorFunc(previousContext_, previous_);
    xmlSetGenericErrorFunc(previousGenericContext_, previousGeneric_);
  }
  // libxml2 holds this object's address as its context, and a copy would restore the handlers a
  // second time.
  QuietLibxml(const QuietLibxml&) = delete;
  QuietLibxml& operator=(const QuietLibxml&) = delete;
  // The first fault's message, or a general one when libxml2 reported none.
  std::string firstFault() const { return first_.empty() ? "not well-formed XML" : first_; }

 private:
  static void keepFirst(void* self, ErrorPointer error) {
    auto* quiet = static_cast<QuietLibxml*>(self);
    // Warnings rank below XML_ERR_ERROR and are passed over, so they cannot take the place of the
    // real fault.
    if (!quiet->first_.empty() || !error || !error->message || error->level < XML_ERR_ERROR) return;
    // Copied because the message belongs to libxml2. Its messages usually end in a newline, which
    // becomes a space and is then trimmed off.
    std::string message = error->message;
    for (char& c : message)
      if (c == '\n' || c == '\r') c = ' ';
    while (!message.empty() && message.back() == ' ') message.pop_back();
    quiet->first_ = message;
  }

  xmlStructuredErrorFunc previous_;
  void* previousContext_;
  xmlGenericErrorFunc previousGeneric_;
  void* previousGenericContext_;
  std::string first_;
};

}  // namespace

std::string XmlDocument::Element::name() const {
  return node_ ? reinterpret_cast<const char*>(asNode(node_)->name) : std::string();
}

std::optional<std::string> XmlDocument::Element::attribute(const char* name) const {
  if (!node_) return std::nullopt;
  xmlChar* value = xmlGetProp(asNode(node_), reinterpret_cast<const xmlChar*>(name));
  // Null means the attribute is absent; one written as name="" gives an empty string, so callers
  // can tell the two apart.
  if (!value) return std::nullopt;
  return takeXmlString(value);
}

std::string XmlDocument::Element::attribute(const char* name, const std::string& fallback) const {
  // The fallback stands in for an absent attribute, not for an empty one.
  return attribute(name).value_or(fallback);
}

std::vector<std::pair<std::string, std::string>> XmlDocument::Element::attributes() const {
  std::vector<std::pair<std::string, std::string>> result;
  if (!node_) return result;
  for (xmlAttrPtr attribute = asNode(node_)->properties; attribute; attribute = attribute->next) {
    const char* name = reinterpret_cast<const char*>(attribute->name);
    result.emplace_back(name, takeXmlString(xmlGetProp(asNode(node_), attribute->name)));
  }
  return result;
}

std::string XmlDocument::Element::text() const {
  return node_ ? takeXmlString(xmlNodeGetContent(asNode(node_))) : std::string();
}

std::vector<XmlDocument::Element> XmlDocument::Element::children(const char* name) const {
  std::vector<Element> result;
  if (!node_) return result;
  for (xmlNodePtr child = asNode(node_)->children; child; child = child->next) {
    // The whitespace between tags and the comments are nodes too, so they are skipped. Only direct
    // children are visited, in document order.
    if (child->type != XML_ELEMENT_NODE) continue;
    if (name && xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(name)) != 0) continue;
    result.push_back(Element(child));
  }
  return result;
}

XmlDocument::Element XmlDocument::Element::child(const char* name) const {
  if (!node_) return {};
  for (xmlNodePtr child = asNode(node_)->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(name)) == 0)
      return Element(child);
  }
  // An empty element rather than an error, so that an optional child such as <properties> simply
  // reads as having no children.
  return {};
}

// The source gives up its pointer, so the tree is freed once. The nodes themselves do not move,
// and existing Elements stay valid under the new owner.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : doc_(std::exchange(other.doc_, nullptr)), error_(std::move(other.error_)) {}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
  // Swapping hands the old tree to other, whose destructor frees it, and makes self-assignment
  // harmless.
  std::swap(doc_, other.doc_);
  std::swap(error_, other.error_);
  return *this;
}

XmlDocument::~XmlDocument() {
  // Frees the whole tree, which leaves any remaining Element dangling.
  if (doc_) xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
}

XmlDocument XmlDocument::parse(std::string_view bytes) {
  XmlDocument document;
  // Must exist before xmlReadMemory runs and still be alive when firstFault() is read below.
  QuietLibxml quiet;
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDocPtr doc = nullptr;
  // xmlReadMemory takes the length as an int. Input of 2147483647 bytes or more is not parsed and
  // ends with the general message.
  if (bytes.size() < 0x7fffffff)
    doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kOptions);
  // A tree without a root element counts as a failure, so root() of a successfully parsed document
  // is not empty.
  if (doc && !xmlDocGetRootElement(doc)) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  document.doc_ = doc;
  // libxml2 can report an error and still return a tree; the message is kept only when there is
  // none.
  if (!doc) document.error_ = quiet.firstFault();
  return document;
}

XmlDocument::Element XmlDocument::root() const {
  return doc_ ? Element(xmlDocGetRootElement(static_cast<xmlDocPtr>(doc_))) : Element();
}

}  // namespace stage
