/*
 * Collects a dialog's parts through setters and assembles them once in finish(), which exec()
 * calls before the layout. Button texts, title and content therefore have to be set before
 * finish() runs. The bar and the title are made ahead of the content, which is anchored between
 * them by name. While on stage the dialog is also registered as a wheel handler, at its touch
 * priority.
 */
#include "game/ui/BasDialog.h"

#include "engine/runtime/TouchDispatcher.h"
#include "game/ui/BasButton.h"
#include "game/ui/BorderImageSkin.h"
#include "game/ui/HorizontalLayout.h"

namespace uilib {
namespace {

const char* const kButtonFont = "fonts/uifontbig.fnt";
const stage::Size kButtonSize{160, 60};
constexpr float kButtonBarHeight = 80;
constexpr float kTitleShare = 0.15f;
constexpr float kUntitledTop = 60;

}  // namespace

BasDialog::BasDialog() : buttonLayout(new HorizontalLayout()) {
  touchPriority = kModalPriority;
  setBlockEvent(true);
  setDialogInfo("default", "bg", {640, 480});
}

// Resets titleTheme as well, so a setTitle call with a theme of its own has to come after this
// one.
void BasDialog::setDialogInfo(const std::string& theme, const std::string& background, const stage::Size& size) {
  themeName = theme;
  bgTheme = background;
  dialogSize = size;
  setWidth(size.width);
  setHeight(size.height);
  titleTheme = "buttonbg";
}

void BasDialog::setTitle(const std::string& text, const std::string& theme) {
  titleText = text;
  titleTheme = theme;
}

BasButton* BasDialog::getButtonByIndex(int index) const {
  return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[index] : nullptr;
}

void BasDialog::finish() {
  // A second pass would append another set of buttons and another bar to the ones already there.
  if (finished) return;
  setSkin(BorderImageSkin::create(dialogSize, bgTheme));
  buttonLayout->setDistribute(true);
  addButtons();
  BasWidget* bar = addButtonBar();
  addTitle();
  placeContent(bar);
  finished = true;
}

void BasDialog::addButtons() {
  for (size_t i = 0; i < buttonTexts.size(); ++i) {
    auto* button = new BasButton();
    button->tagValue = static_cast<int>(i);
    button->setClickCB(this, &BasDialog::onButtonClicked);
    // With the three default themes, a fourth button (i = 3) falls back to "button". The
    // conditional yields a temporary string, which the reference keeps alive until the end of the
    // loop pass.
    const std::string& theme = i < buttonThemes.size() ? buttonThemes[i] : "button";
    button->setButtonInfoWithBorder(buttonTexts[i].c_str(), kButtonFont, theme, kButtonSize, stage::Color::white());
    buttonLayout->addWidget(button);
    // Comes after addWidget because BasLayout::addChildAlign drops an index that names no item
    // yet. The index i matches the item because the buttons are added in the same order.
    buttonLayout->setChildAlign(static_cast<int>(i), AnchorType::Bottom);
    buttons.push_back(button);
  }
}

BasWidget* BasDialog::addButtonBar() {
  auto* bar = new BasWidget();
  addChild(bar, 1);
  bar->setLeft("parent", AnchorType::Left);
  bar->setRight("parent", AnchorType::Right);
  bar->setBottom("parent", AnchorType::Bottom);
  bar->setHeight(kButtonBarHeight);
  bar->bottomMargin = margin;
  bar->setLayout(buttonLayout.get());
  return bar;
}

void BasDialog::addTitle() {
  if (titleText.empty()) return;
  titleButton = new BasButton();
  titleButton->setButtonInfo(titleText, titleTheme, {0, 0}, "", "", 30, stage::Color::white());
  // The title is a button only for its look: it takes no touches and has no pressed theme.
  titleButton->setCanTouch(false);
  addChild(titleButton, 1);
  titleButton->setHorizontal("parent", 0.5f);
  titleButton->setTop("parent", AnchorType::Top);
  titleButton->topMargin = margin;
  titleButton->setMaxHeightRefSize("parent", kTitleShare);
}

// Hangs the content between the title, or the top edge, and the button bar. With a margin of 20
// the sides keep 20 free, while the gaps to title and bar are 5 each. Without a title the top gap
// is kUntitledTop, whatever the margin.
void BasDialog::placeContent(BasWidget* bar) {
  if (!contentWidget) return;
  addChild(contentWidget, 1);
  contentWidget->setLeft("parent", AnchorType::Left);
  contentWidget->setRight("parent", AnchorType::Right);
  contentWidget->leftMargin = margin;
  contentWidget->rightMargin = margin;
  if (titleButton) {
    contentWidget->setTop(titleButton->getName(), AnchorType::Bottom);
    contentWidget->topMargin = margin * 0.25f;
  } else {
    contentWidget->setTop("parent", AnchorType::Top);
    contentWidget->topMargin = kUntitledTop;
  }
  contentWidget->setBottom(bar->getName(), AnchorType::Top);
  contentWidget->bottomMargin = margin * 0.25f;
}

// The receiver gets the dialog as sender, not the clicked button; data is passed on unchanged.
void BasDialog::onButtonClicked(stage::Node*, void* data) { clickCallBack(this, data); }

void BasDialog::exec() {
  finish();
  layout(false);
}

// Returning true uses up the wheel turn; a hidden or removed dialog lets it pass.
bool BasDialog::onWheel(stage::Vec2, float, float) { return isVisible() && isOnStage(); }

void BasDialog::setTouchPriorityFinished() {
  BasWidget::setTouchPriorityFinished();
  // Registers again so that the wheel handler follows the new priority. Off stage this is skipped,
  // since onEnter registers with whatever touchPriority is by then.
  if (isOnStage()) stage::TouchDispatcher::shared().addWheelHandler(this, touchPriority);
}

void BasDialog::onEnter() {
  BasWidget::onEnter();
  stage::TouchDispatcher::shared().addWheelHandler(this, touchPriority);
}

void BasDialog::onExit() {
  stage::TouchDispatcher::shared().removeWheelHandler(this);
  BasWidget::onExit();
}

}  // namespace uilib
