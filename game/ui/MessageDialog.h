#pragma once
// A dialog whose content is a scrolling text and whose only button is "Ok".
#include <string>

#include "engine/core/Color.h"
#include "game/ui/BasDialog.h"

namespace uilib {

class TextScrollArea;

class MessageDialog : public BasDialog {
 public:
  MessageDialog();
  const char* className() const override { return "MessageDialog"; }
  // The text shown; an empty font is "times".
  void setTextInfo(const std::string& text, const std::string& fontName, int fontSize, stage::Color color);
  TextScrollArea* getTextArea() const { return textArea; }

 private:
  TextScrollArea* textArea = nullptr;
};

}  // namespace uilib
