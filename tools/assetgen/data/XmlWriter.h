#pragma once
// A small streaming XML writer on libxml2's text writer: elements, attributes
// and text into a UTF-8 document in memory, indented two spaces. The same calls
// give the same bytes on every run.
#include <string>
#include <string_view>

struct _xmlBuffer;
struct _xmlTextWriter;

namespace assetgen {

class XmlWriter {
 public:
  // Starts a document with the XML declaration (version 1.0, UTF-8).
  XmlWriter();
  ~XmlWriter();
  XmlWriter(const XmlWriter&) = delete;
  XmlWriter& operator=(const XmlWriter&) = delete;

  // Writes a DOCTYPE line before the root element (property lists need one).
  void doctype(const char* name, const char* publicId, const char* systemId);
  void start(const char* name);
  void attribute(const char* name, std::string_view value);
  void attribute(const char* name, int value);
  void attribute(const char* name, double value);
  // Text inside the open element, escaped.
  void text(std::string_view text);
  void end();
  // <name>text</name> in one call.
  void element(const char* name, std::string_view text);
  // Closes every open element and returns the document.
  std::string finish();

 private:
  _xmlBuffer* buffer_;
  _xmlTextWriter* writer_;
};

}  // namespace assetgen
