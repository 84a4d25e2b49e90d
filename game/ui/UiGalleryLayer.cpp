/*
 * Fills one screen with sample widgets in several states: buttons, check boxes, labels, a
 * scrolling list, a dialog and a splash message. build adds the fixed widgets through place, lays
 * the screen out, then fills the list and opens the dialog and splash. The dialog and splash can
 * be opened again from their buttons, and dialog doubles as the flag that one is open.
 */
#include "game/ui/UiGalleryLayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextLabel.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasDialog.h"
#include "game/ui/BasLabel.h"
#include "game/ui/BasScrollArea.h"
#include "game/ui/BasWidget.h"
#include "game/ui/CheckBox.h"
#include "game/ui/SplashMessageWidget.h"

namespace uilib {
namespace {

const char* const kFont = "fonts/uifontbig.fnt";
const stage::Color kInk{60, 40, 20};
constexpr int kRows = 24;
constexpr float kRowHeight = 36;
// 24 rows of 36 make the list 864 high, well over the 300 of the scroll area, so there is
// something to scroll.
const stage::Size kListSize{300, kRows * kRowHeight};

}  // namespace

stage::Scene* UiGalleryLayer::scene() {
  stage::Scene* made = stage::Scene::create();
  made->addChild(create());
  return made;
}

// The layer's own reference is queued for release, so the caller must give it a parent in the same
// frame, as scene does.
UiGalleryLayer* UiGalleryLayer::create() {
  auto* layer = new UiGalleryLayer();
  layer->releaseLater();
  layer->build();
  return layer;
}

// Being added to rootWidget is what keeps a newly made widget alive past the frame; its "parent"
// anchors then refer to rootWidget.
void UiGalleryLayer::place(TouchNode* widget, float x, float y) {
  rootWidget->addChild(widget, 1);
  widget->setHorizontal("parent", x);
  widget->setVertical("parent", y);
}

void UiGalleryLayer::build() {
  rootWidget->setSkin(nullptr);
  addButton("UP", 0.12f, 0.2f);
  // Calls the press handler directly with no touch, so no release follows from this call.
  addButton("PRESSED", 0.12f, 0.38f)->touchPressEvent(nullptr);
  BasButton* disabled = addButton("OFF", 0.12f, 0.56f);
  disabled->setEnabled(false);
  disabled->setDisabled(true);
  // Replaces the onClicked call-back that addButton has just set, since a node holds a single
  // click call-back.
  addButton("DIALOG", 0.12f, 0.74f)->setClickCB(this, &UiGalleryLayer::onShowDialog);
  addButton("SPLASH", 0.12f, 0.9f)->setClickCB(this, &UiGalleryLayer::onShowSplash);
  addCheckBoxes();
  addLabels();
  addScrollArea();
  layBasUi();
  fillScrollArea();
  showDialog();
  showSplash();
}

BasButton* UiGalleryLayer::addButton(const char* text, float x, float y) {
  auto* button = new BasButton();
  button->setButtonInfoWithBorder(text, kFont, "button", {200, 70}, stage::Color::white());
  button->setClickCB(this, &UiGalleryLayer::onClicked);
  place(button, x, y);
  return button;
}

void UiGalleryLayer::addCheckBoxes() {
  const bool states[] = {true, false};
  for (int i = 0; i < 2; ++i) {
    auto* box = new CheckBox();
    box->setCheckInfo(states[i] ? "Sound on" : "Music off", "", "", {260, 60}, "", 26, stage::Color::white());
    box->setCheck(states[i]);
    box->setClickCB(this, &UiGalleryLayer::onClicked);
    // The two boxes stand at 0.3 and 0.46.
    place(box, 0.33f, 0.3f + 0.16f * i);
  }
}

void UiGalleryLayer::addLabels() {
  auto* english = new BasLabel();
  english->setLabelInfo("Run, jump, collect the gold!", "", {0, 0}, "", 30, stage::Color::white());
  place(english, 0.5f, 0.07f);
  auto* chinese = new BasLabel();
  chinese->setLabelInfo("奔跑，跳跃，收集金币！", "", {0, 0}, "", 30, stage::Color(255, 220, 120));
  place(chinese, 0.5f, 0.15f);
}

void UiGalleryLayer::addScrollArea() {
  scrollArea = new BasScrollArea("default", "bg", {340, 300});
  scrollArea->addVerticalBar();
  place(scrollArea, 0.33f, 0.72f);
}

void UiGalleryLayer::fillScrollArea() {
  stage::Node* list = stage::Node::create();
  list->setContentSize(kListSize);
  for (int i = 0; i < kRows; ++i) {
    stage::TextLabel* row = stage::TextLabel::create("Record " + std::to_string(i + 1), "times", 24);
    row->setColor(kInk);
    // Rows are centred in their bands and counted from the top, as y grows upwards: row 0 sits at
    // 864 - 18 = 846, row 23 at 864 - 846 = 18.
    row->setPosition(kListSize.width / 2, kListSize.height - (i + 0.5f) * kRowHeight);
    list->addChild(row);
  }
  scrollArea->setContainer(list, kListSize, true);
}

void UiGalleryLayer::showDialog() {
  // Allows one dialog at a time; a further request is ignored until onDialogButton clears the
  // pointer.
  if (dialog) return;
  dialog = new BasDialog();
  dialog->setDialogInfo("default", "bg", {520, 380});
  dialog->setTitle("Dialog", "buttonbg");
  dialog->setMargin(24);
  auto* text = new BasLabel();
  text->setLabelInfo("A modal dialog: the screen below\nwaits until a button closes it.", "", {0, 0}, "", 24, kInk);
  auto* content = new BasWidget();
  content->addChild(text, 1);
  text->setCenterIn("parent");
  dialog->setContentWidget(content);
  dialog->setButtons({"OK", "CANCEL"});
  dialog->setClickCallBack(this, &UiGalleryLayer::onDialogButton);
  dialog->finish();
  place(dialog, 0.76f, 0.5f);
  // The dialog can be opened long after build has laid out the screen, so the whole tree is laid
  // out again to size and place it.
  rootWidget->layout(true);
}

void UiGalleryLayer::showSplash() {
  // No pointer is kept and nothing checks for an earlier message, so each call makes another.
  auto* splash = new SplashMessageWidget(rootWidget, "Splash: this message passes on its own", "bg", "", 28, kInk);
  splash->setDelayTime(2.5f);
}

void UiGalleryLayer::onClicked(stage::Node* sender, void*) {
  stage::Log::format("UiGalleryLayer: clicked %s", sender->getName().c_str());
}

// data points to the number of the button pressed. It is read before the dialog is removed, and
// clearing the pointer afterwards lets showDialog build a new one.
void UiGalleryLayer::onDialogButton(stage::Node*, void* data) {
  stage::Log::format("UiGalleryLayer: dialog button %d", *static_cast<int*>(data));
  rootWidget->delChild(dialog, true);
  dialog = nullptr;
}

void UiGalleryLayer::onShowDialog(stage::Node*, void*) { showDialog(); }

void UiGalleryLayer::onShowSplash(stage::Node*, void*) { showSplash(); }

}  // namespace uilib
