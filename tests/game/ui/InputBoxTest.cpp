// The input box: its entry box appears with the first layout holding the
// stored settings, goes when the widget moves out and comes back when it moves
// in, and a modal dialog over it keeps touches from starting to edit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/KeyDispatcher.h"
#include "engine/scene/EditBox.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasDialog.h"
#include "game/ui/EditBoxDelegate.h"
#include "game/ui/InputBox.h"
#include "tests/game/ui/WidgetFixture.h"

namespace {

// Keeps the node that a return call-back names; sender stays null until one comes, so a missed
// call-back fails the comparison.
struct Returns : stage::RefCounted {
  stage::Node* sender = nullptr;
  void onReturn(stage::Node* from, void*) { sender = from; }
};

// Lists the editing events it is told of.
struct EventRecorder : stage::EditBoxListener {
  void editBoxEditingDidBegin(stage::EditBox*) override { events.push_back("begin"); }
  void editBoxTextChanged(stage::EditBox*, const std::string& text) override { events.push_back("text " + text); }
  void editBoxEditingDidEnd(stage::EditBox*) override { events.push_back("end"); }
  void editBoxReturn(stage::EditBox*) override { events.push_back("return"); }
  std::vector<std::string> events;
};

class InputBoxTest : public uitest::WidgetFixture {};

}  // namespace

TEST_F(InputBoxTest, EntryBoxFollowsLayoutAndMovingInAndOut) {
  uilib::BasWidget* root = makeRoot(1280, 720);
  auto* input = new uilib::InputBox();
  input->setPreferedSize({300, 60});
  input->setText("ab");
  input->appendText("c");
  input->setMaxLength(5);
  stage::Ref<Returns> returns = stage::Ref<Returns>::adopt(new Returns);
  input->setOnReturned(returns.get(), &Returns::onReturn);
  EventRecorder recorder;
  input->setDelegate(&recorder);
  root->addChild(input, 1);
  input->setCenterIn("parent");
  // No entry box exists before the first layout, so the text and limit given above have to be
  // stored and handed on when it is made.
  EXPECT_EQ(input->getDelegate()->getEditBox(), nullptr);
  root->layout(true);
  stage::EditBox* box = input->getDelegate()->getEditBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->getText(), "abc");
  EXPECT_EQ(box->getMaxLength(), 5);
  EXPECT_EQ(box->getContentSize(), stage::Size(300, 60));

  // The 300 x 60 box centred in 1280 x 720 covers x 490..790 and y 330..390, so this tap lands in
  // its middle.
  tap({640, 360});
  // The box already holds three characters of its limit of five, so only "de" of "defg" fits.
  stage::KeyDispatcher::shared().dispatchText("defg");
  EXPECT_EQ(input->getText(), "abcde");
  stage::KeyDispatcher::shared().dispatchKey("Return");
  EXPECT_EQ(returns->sender, input);
  ASSERT_GE(recorder.events.size(), 3u);
  EXPECT_EQ(recorder.events.front(), "begin");
  EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "text abcde"), recorder.events.end());
  EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "return"), recorder.events.end());
  // The recorder lives on this function's stack, so the input lets go of it before it goes out of
  // scope.
  input->setDelegate(nullptr);

  // Moving out drops the entry box and the text, while the limit of 5 stays stored and reaches the
  // new box made on moving in.
  input->moveOut();
  EXPECT_EQ(input->getDelegate()->getEditBox(), nullptr);
  EXPECT_EQ(input->getText(), "");
  input->moveIn();
  ASSERT_TRUE(input->getDelegate()->getEditBox());
  EXPECT_EQ(input->getDelegate()->getEditBox()->getMaxLength(), 5);
}

TEST_F(InputBoxTest, ModalDialogOverTheBoxKeepsItFromEditingButItsOwnBoxEdits) {
  uilib::BasWidget* root = makeRoot(1280, 720);
  auto* input = new uilib::InputBox();
  input->setPreferedSize({300, 60});
  root->addChild(input, 1);
  input->setCenterIn("parent");
  root->layout(true);
  stage::EditBox* box = input->getDelegate()->getEditBox();
  ASSERT_TRUE(box);
  tap({640, 360});
  // Editing has to be under way here, or the later checks that it ended would pass without showing
  // anything.
  ASSERT_TRUE(box->isEditing());

  auto* dialog = new uilib::BasDialog();  // 600 x 400 over the middle of the window
  dialog->setDialogInfo("default", "bg", {600, 400});
  dialog->setButtons({"OK"});
  auto* inDialog = new uilib::InputBox();
  dialog->setContentWidget(inDialog);
  dialog->finish();
  root->addChild(dialog, 2);
  dialog->setCenterIn("parent");
  root->layout(true);
  uilib::BasButton* ok = dialog->getButtonByIndex(0);
  ASSERT_TRUE(ok);
  // The button's centre is converted from its own space, so the tap hits it wherever the dialog
  // lays it out.
  tap(ok->convertToWorldSpace({ok->getContentSize().width / 2, ok->getContentSize().height / 2}));
  EXPECT_FALSE(box->isEditing());  // a click outside the box ends editing, on a dialog too
  // This point started editing before the dialog came; now the dialog, x 340..940 and y 160..560,
  // lies over it.
  tap({640, 360});
  EXPECT_FALSE(box->isEditing());
  stage::KeyDispatcher::shared().dispatchText("x");
  EXPECT_EQ(input->getText(), "");
  stage::EditBox* dialogBox = inDialog->getDelegate()->getEditBox();
  ASSERT_TRUE(dialogBox);
  tap(dialogBox->convertToWorldSpace({10, 10}));
  EXPECT_TRUE(dialogBox->isEditing());
  EXPECT_FALSE(box->isEditing());

  // With the dialog gone the same tap must reach the first box again, so the blocking lasts only
  // as long as the dialog.
  root->delChild(dialog, true);
  tap({640, 360});
  EXPECT_TRUE(box->isEditing());
}
