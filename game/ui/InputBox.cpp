/*
 * A thin front for the delegate child, which holds the text, colours, limits and call-backs. The
 * delegate is made in the constructor, so the setters work before any layout. The background is
 * different: setTheme() only stores its name, and the skin is made when the layout is complete.
 */
#include "game/ui/InputBox.h"

#include "game/ui/BorderImageSkin.h"
#include "game/ui/EditBoxDelegate.h"

namespace uilib {

InputBox::InputBox() {
  delegate = new EditBoxDelegate();
  addChild(delegate, 1);
  delegate->setFill("parent");
}

void InputBox::setText(const std::string& text) { delegate->setText(text); }

// Sets the joined string as a whole, so what the delegate does in setText() applies to the old and
// the new text together.
void InputBox::appendText(const std::string& text) { delegate->setText(delegate->getText() + text); }

const std::string& InputBox::getText() const { return delegate->getText(); }

void InputBox::setPlaceHolder(const std::string& text) { delegate->setPlaceHolder(text); }

void InputBox::setFontColor(stage::Color color) { delegate->setFontColor(color); }

void InputBox::setPlaceholderFontColor(stage::Color color) { delegate->setPlaceholderFontColor(color); }

void InputBox::setInputMode(int mode) { delegate->setInputMode(mode); }

void InputBox::setMaxLength(int length) { delegate->setMaxLength(length); }

int InputBox::getMaxLength() const { return delegate->getMaxLength(); }

void InputBox::setInputFlag(int flag) { delegate->setInputFlag(flag); }

void InputBox::setReturnType(int type) { delegate->setReturnType(type); }

bool InputBox::enabled() const { return delegate->isBoxEnabled(); }

void InputBox::setReturned(const stage::Callback& callback) { delegate->setOnReturned(callback, this); }

void InputBox::setDelegate(stage::EditBoxListener* listener) { delegate->setListener(listener); }

void InputBox::layoutCompleted() {
  BasWidget::layoutCompleted();
  // The skin is made at the anchored size, which is known only now. A skin already present is
  // kept, so later layouts do not make another one.
  if (!skin && !bgTheme.empty()) setSkin(BorderImageSkin::create({anchoredWidth, anchoredHeight}, bgTheme));
}

}  // namespace uilib
