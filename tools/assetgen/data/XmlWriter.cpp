/*
 * Drives libxml2's text writer, which appends to a memory buffer owned by this class. An element
 * is opened, given its attributes, then filled with text or children, and end() closes the
 * innermost one open. finish() gives up the writer, so it must be the last call and come only
 * once.
 */
#include "tools/assetgen/data/XmlWriter.h"

#include <libxml/xmlwriter.h>

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

const xmlChar* chars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Numbers as the shortest text that reads back exactly enough for pixel data.
std::string numberText(double value) {
  // Six significant digits are kept: 640.0 gives "640" and 1234.5678 gives "1234.57".
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

}  // namespace

XmlWriter::XmlWriter() : buffer_(xmlBufferCreate()), writer_(xmlNewTextWriterMemory(buffer_, 0)) {
  xmlTextWriterSetIndent(writer_, 1);
  xmlTextWriterSetIndentString(writer_, chars("  "));
  xmlTextWriterStartDocument(writer_, "1.0", "UTF-8", nullptr);
}

XmlWriter::~XmlWriter() {
  // The writer goes before the buffer it writes into; after finish() it is already null.
  if (writer_) xmlFreeTextWriter(writer_);
  xmlBufferFree(buffer_);
}

void XmlWriter::doctype(const char* name, const char* publicId, const char* systemId) {
  xmlTextWriterWriteDTD(writer_, chars(name), chars(publicId), chars(systemId), nullptr);
}

void XmlWriter::start(const char* name) { xmlTextWriterStartElement(writer_, chars(name)); }

void XmlWriter::attribute(const char* name, std::string_view value) {
  // A string_view need not end in a zero byte, which libxml2 relies on, hence the copy.
  std::string copy(value);
  xmlTextWriterWriteAttribute(writer_, chars(name), chars(copy.c_str()));
}

void XmlWriter::attribute(const char* name, int value) { attribute(name, std::to_string(value)); }

void XmlWriter::attribute(const char* name, double value) { attribute(name, numberText(value)); }

void XmlWriter::text(std::string_view text) {
  std::string copy(text);
  xmlTextWriterWriteString(writer_, chars(copy.c_str()));
}

void XmlWriter::end() { xmlTextWriterEndElement(writer_); }

void XmlWriter::element(const char* name, std::string_view text) {
  start(name);
  this->text(text);
  end();
}

std::string XmlWriter::finish() {
  xmlTextWriterEndDocument(writer_);
  // Freeing the writer flushes any output it still holds, so the buffer is read afterwards. The
  // null keeps the destructor from freeing it again.
  xmlFreeTextWriter(writer_);
  writer_ = nullptr;
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_)), xmlBufferLength(buffer_));
}

}  // namespace assetgen
