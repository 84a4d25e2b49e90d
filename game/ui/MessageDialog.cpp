/*
 * Installs a text scroll area as the dialog's content in the constructor, so setTextInfo() has a
 * target at once and only forwards to it.
 */
#include "game/ui/MessageDialog.h"

#include "game/ui/TextScrollArea.h"

namespace uilib {

MessageDialog::MessageDialog() {
  textArea = new TextScrollArea();
  textArea->setTheme(themeName, "");
  setContentWidget(textArea);
  setButtons({"Ok"});
}

void MessageDialog::setTextInfo(const std::string& text, const std::string& fontName, int fontSize,
                                stage::Color color) {
  textArea->setTextInfo(text, fontName.empty() ? "times" : fontName, fontSize, color);
}

}  // namespace uilib
