#include "game/ui/EditBoxDelegate.h"

namespace uilib {
namespace {

constexpr float kFontShare = 0.5f;

}  // namespace

void EditBoxDelegate::setText(const std::string& value) {
  text = value;
  if (editBox) {
    editBox->setText(value);
    text = editBox->getText();
  }
}

void EditBoxDelegate::setPlaceHolder(const std::string& value) {
  placeHolder = value;
  if (editBox) editBox->setPlaceHolder(value);
}

void EditBoxDelegate::setFontColor(stage::Color color) {
  fontColor = color;
  if (editBox) editBox->setFontColor(color);
}

void EditBoxDelegate::setPlaceholderFontColor(stage::Color color) {
  placeholderColor = color;
  if (editBox) editBox->setPlaceholderFontColor(color);
}

void EditBoxDelegate::setMaxLength(int length) {
  maxLength = length;
  if (editBox) editBox->setMaxLength(length);
}

void EditBoxDelegate::setInputFlag(int flag) {
  inputFlag = flag;
  if (editBox) editBox->setInputFlag(flag == 1 ? stage::EditBox::InputFlag::Password : stage::EditBox::InputFlag::Plain);
}

void EditBoxDelegate::setEnabled(bool b) {
  NullFrame::setEnabled(b);
  boxEnabled = b;
  if (editBox) editBox->setEnabled(b);
}

void EditBoxDelegate::setOnReturned(const stage::Callback& callback, stage::Node* sender) {
  onReturned = callback;
  returnSender = sender;
}

void EditBoxDelegate::createBox() {
  const stage::Size size(anchoredWidth, anchoredHeight);
  editBox = stage::EditBox::create(size, "times", size.height * kFontShare);
  editBox->setPosition(size.width / 2, size.height / 2);
  editBox->setListener(this);
  editBox->setTouchPriority(touchPriority);
  addChild(editBox, 1);
  editBox->setPlaceHolder(placeHolder);
  editBox->setFontColor(fontColor);
  editBox->setPlaceholderFontColor(placeholderColor);
  editBox->setMaxLength(maxLength);
  setInputFlag(inputFlag);
  editBox->setText(text);
  editBox->setEnabled(boxEnabled);
  editBox->setVisible(isVisible());
}

void EditBoxDelegate::dropBox() {
  if (!editBox) return;
  editBox->setListener(nullptr);
  removeChild(editBox, true);
  editBox = nullptr;
}

void EditBoxDelegate::finishLayout() {
  if (!editBox) {
    createBox();
    return;
  }
  editBox->setContentSize({anchoredWidth, anchoredHeight});
  editBox->setPosition(anchoredWidth / 2, anchoredHeight / 2);
}

void EditBoxDelegate::setTouchPriorityFinished() {
  if (editBox) editBox->setTouchPriority(touchPriority);
}

void EditBoxDelegate::moveOutStart() {
  NullFrame::moveOutStart();
  text.clear();
  setVisible(false);
  dropBox();
}

void EditBoxDelegate::moveInStart() {
  NullFrame::moveInStart();
  setVisible(true);
  if (!editBox && anchored) createBox();
}

void EditBoxDelegate::editBoxEditingDidBegin(stage::EditBox* box) {
  if (userListener) userListener->editBoxEditingDidBegin(box);
}

void EditBoxDelegate::editBoxTextChanged(stage::EditBox* box, const std::string& value) {
  text = value;
  if (userListener) userListener->editBoxTextChanged(box, value);
}

void EditBoxDelegate::editBoxEditingDidEnd(stage::EditBox* box) {
  if (userListener) userListener->editBoxEditingDidEnd(box);
}

void EditBoxDelegate::editBoxReturn(stage::EditBox* box) {
  if (userListener) userListener->editBoxReturn(box);
  onReturned(returnSender, nullptr);
}

}  // namespace uilib
