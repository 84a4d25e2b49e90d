/*
 * Edits a UTF-8 string and mirrors it into a child label. Touches, typed text and keys arrive from
 * the dispatchers the box joins in onEnter() and leaves in onExit(). State changes go through
 * refresh(), which rebuilds the shown string from the text, placeholder, input flag and editing
 * state. The listener is told after the box has updated itself, and setText() does not notify it.
 */
#include "engine/scene/EditBox.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/EditBoxListener.h"
#include "engine/scene/TextLabel.h"

namespace stage {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; other bytes start a code point.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t codePoints(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += !isContinuation(c);
  return count;
}

// The byte length of the first count code points of text.
size_t prefixBytes(const std::string& text, size_t count) {
  // Stops at the lead byte of code point number count, so no character is split: for "aéb" and 2
  // it returns 3, as é takes two bytes.
  size_t i = 0;
  for (size_t seen = 0; i < text.size(); ++i) {
    if (!isContinuation(text[i]) && seen++ == count) break;
  }
  return i;
}

// Drops the trailing continuation bytes, then the lead byte they belong to.
void popCodePoint(std::string& text) {
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

EditBox* EditBox::create(Size size, const std::string& fontName, float fontSize) {
  auto* box = new EditBox();
  box->releaseLater();
  box->setAnchorPoint({0.5f, 0.5f});
  box->label_ = TextLabel::create("", fontName, fontSize, {}, TextHAlign::Left, TextVAlign::Center);
  box->addChild(box->label_);
  box->setContentSize(size);
  return box;
}

void EditBox::setContentSize(Size size) {
  Node::setContentSize(size);
  // create() sets the size after adding the label; a call before that has nothing to fit.
  if (!label_) return;
  label_->setDimensions({std::max(0.0f, size.width - 2 * kTextInset), size.height});
  label_->setPosition(size.width / 2, size.height / 2);
}

void EditBox::setText(const std::string& text) {
  text_ = maxLength_ > 0 ? text.substr(0, prefixBytes(text, static_cast<size_t>(maxLength_))) : text;
  refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeHolder_ = text;
  refresh();
}

void EditBox::setFontColor(Color color) {
  fontColor_ = color;
  refresh();
}

void EditBox::setPlaceholderFontColor(Color color) {
  placeholderColor_ = color;
  refresh();
}

void EditBox::setMaxLength(int length) {
  maxLength_ = length < 0 ? 0 : length;
  // Passing the text through setText() again cuts it to the new limit.
  setText(text_);
}

void EditBox::setInputFlag(InputFlag flag) {
  inputFlag_ = flag;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) endEditing();
}

void EditBox::refresh() {
  const bool empty = text_.empty();
  std::string shown = inputFlag_ == InputFlag::Password ? std::string(codePoints(text_), '*') : text_;
  if (empty && !editing_) shown = placeHolder_;
  // The caret is part of the shown string only and never enters text_.
  if (editing_) shown += "|";
  label_->setString(shown);
  label_->setColor(empty && !editing_ ? placeholderColor_ : fontColor_);
}

void EditBox::beginEditing() {
  if (editing_ || !shownAndEnabled()) return;
  editing_ = true;
  refresh();
  if (listener_) listener_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
  if (!editing_) return;
  // Cleared before the callback, so a listener that calls endEditing() again returns at once.
  editing_ = false;
  refresh();
  if (listener_) listener_->editBoxEditingDidEnd(this);
}

bool EditBox::shownAndEnabled() const {
  if (!enabled_ || !isOnStage()) return false;
  // A hidden ancestor hides the box too, although its own flag stays set.
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

bool EditBox::takesTouchAt(Vec2 worldPoint) const {
  // Testing in node space keeps the hit area right for a rotated or scaled box.
  return shownAndEnabled() && Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint)) &&
         !ClippingNode::clipsOut(this, worldPoint);
}

bool EditBox::onTouchBegan(Touch* touch) {
  if (!takesTouchAt(touch->getLocation())) return false;
  beginEditing();
  return true;
}

bool EditBox::OutsideWatch::onTouchBegan(Touch* touch) {
  if (!box_.takesTouchAt(touch->getLocation())) {
    Ref<EditBox> keep(&box_);  // the listener may take the box off the stage
    box_.endEditing();
  }
  return false;
}

void EditBox::setTouchPriority(int priority) {
  touchPriority_ = priority;
  // Off stage only the number is stored; onEnter() registers with it.
  if (isOnStage()) TouchDispatcher::shared().addTargetedHandler(this, touchPriority_, true);
}

void EditBox::onTextInput(const std::string& utf8) {
  if (!editing_) return;
  std::string added = utf8;
  if (maxLength_ > 0) {
    // The min() keeps the unsigned subtraction from wrapping. With a limit of 5 and 3 characters
    // present, room is 2 and longer input is cut.
    const size_t room = static_cast<size_t>(maxLength_) - std::min(codePoints(text_), static_cast<size_t>(maxLength_));
    added = added.substr(0, prefixBytes(added, room));
  }
  if (added.empty()) return;
  text_ += added;
  refresh();
  if (listener_) listener_->editBoxTextChanged(this, text_);
}

void EditBox::onKeyPressed(const std::string& name) {
  if (!editing_) return;
  if (name == "Backspace" && !text_.empty()) {
    popCodePoint(text_);
    refresh();
    if (listener_) listener_->editBoxTextChanged(this, text_);
  } else if (name == "Return") {
    // The listener hears of the return while isEditing() is still true.
    if (listener_) listener_->editBoxReturn(this);
    endEditing();
  }
}

void EditBox::onEnter() {
  Node::onEnter();
  TouchDispatcher::shared().addTargetedHandler(&outsideWatch_, kWatchPriority, false);
  TouchDispatcher::shared().addTargetedHandler(this, touchPriority_, true);
  KeyDispatcher::shared().addHandler(this);
}

void EditBox::onExit() {
  TouchDispatcher::shared().removeHandler(&outsideWatch_);
  TouchDispatcher::shared().removeHandler(this);
  KeyDispatcher::shared().removeHandler(this);
  // Leaving the stage during editing still sends the end notification, after the handlers are
  // gone.
  endEditing();
  Node::onExit();
}

}  // namespace stage
