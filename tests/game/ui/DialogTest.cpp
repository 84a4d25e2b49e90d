// Dialogs and splash messages on a running scene: buttons and their indexes,
// the content's place, modality against touches and the wheel, and notices
// that pass and remove themselves.
#include <gtest/gtest.h>

#include "engine/scene/ScrollView.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasDialog.h"
#include "game/ui/BasScrollArea.h"
#include "game/ui/ButtonTextImageSkin.h"
#include "engine/scene/TextLabel.h"
#include "game/ui/SplashMessageWidget.h"
#include "tests/game/ui/WidgetFixture.h"

using uilib::BasButton;
using uilib::BasDialog;

namespace {

struct Calls : stage::RefCounted {
  int count = 0;
  // Starts at -1, which is no button index, so an index of 0 can be told from no data.
  int data = -1;
  stage::Node* sender = nullptr;
  void onCall(stage::Node* from, void* value) {
    ++count;
    sender = from;
    // A call-back without data leaves the last value alone, so the same counter also serves
    // senders that pass null.
    if (value) data = *static_cast<int*>(value);
  }
};

// Holds one window-sized root per test. The content widget is kept as a member because tests read
// its layout rectangle after showDialog returns.
class DialogTest : public uitest::WidgetFixture {
 protected:
  // A 600 x 400 dialog centred in a window-sized root: x 340..940, y 160..560.
  BasDialog* showDialog(std::vector<std::string> texts, const std::string& title = "") {
    // The title, buttons and content are all given before finish, and the dialog joins the root
    // after it. The closing layout covers the whole root, so widgets a test added earlier get
    // their places here as well.
    auto* dialog = new BasDialog();
    dialog->setDialogInfo("default", "bg", {600, 400});
    if (!title.empty()) dialog->setTitle(title, "buttonbg");
    dialog->setButtons(texts);
    dialog->setClickCallBack(calls.get(), &Calls::onCall);
    content = new uilib::BasWidget();
    dialog->setContentWidget(content);
    dialog->finish();
    root->addChild(dialog, 1);
    dialog->setCenterIn("parent");
    root->layout(true);
    return dialog;
  }
  void SetUp() override {
    WidgetFixture::SetUp();
    root = makeRoot(1280, 720);
  }

  stage::Ref<Calls> calls = stage::Ref<Calls>::adopt(new Calls);
  uilib::BasWidget* root = nullptr;
  uilib::BasWidget* content = nullptr;
};

// Gives the window point to tap for a widget. It relies on the content size, so call it only after
// a layout: a 150 x 60 button in the root's bottom left corner gives (75, 30).
stage::Vec2 centreOf(uilib::TouchNode* node) {
  return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
}

}  // namespace

TEST_F(DialogTest, ButtonsReportTheirIndexAndTheFourthTakesTheDefaultTheme) {
  BasDialog* dialog = showDialog({"A", "B", "C", "D"});
  EXPECT_EQ(dialog->getButtonByIndex(0)->getTheme(), "button");
  EXPECT_EQ(dialog->getButtonByIndex(1)->getTheme(), "buttongreen");
  EXPECT_EQ(dialog->getButtonByIndex(2)->getTheme(), "buttonred");
  EXPECT_EQ(dialog->getButtonByIndex(3)->getTheme(), "button");
  // An index past the last button gives null.
  EXPECT_EQ(dialog->getButtonByIndex(4), nullptr);
  tap(centreOf(dialog->getButtonByIndex(1)));
  EXPECT_EQ(calls->count, 1);
  EXPECT_EQ(calls->data, 1);
  // The sender is the dialog, not the button that was tapped; the data value tells which button it
  // was.
  EXPECT_EQ(calls->sender, dialog);
}

TEST_F(DialogTest, UntitledContentStartsSixtyPointsBelowTheTop) {
  showDialog({"OK"});
  // The rectangle is in the dialog's own coordinates, so the content runs from y 80 to 340 of the
  // dialog's 400.
  EXPECT_NEAR(content->getLayoutRect().maxY(), 400 - 60, 0.01f);
  EXPECT_NEAR(content->getLayoutRect().minY(), 80, 0.01f);  // on the button bar
}

TEST_F(DialogTest, TheTitleTextShowsWholeOnItsBar) {
  BasDialog* dialog = showDialog({"OK"}, "Dialog");
  ASSERT_TRUE(dialog->getTitleButton());
  auto* skin = dynamic_cast<uilib::ButtonTextImageSkin*>(dialog->getTitleButton()->getSkin());
  ASSERT_TRUE(skin && skin->getLabel());
  const stage::Rect text = skin->getLabel()->worldBoundingBox(), bar = dialog->getTitleButton()->worldBoundingBox();
  // Equal world and content widths mean that the text is shown at scale 1, not squeezed to fit the
  // bar.
  EXPECT_NEAR(text.size.width, skin->getLabel()->getContentSize().width, 0.01f);
  EXPECT_NEAR(text.midX(), bar.midX(), 0.01f);
  EXPECT_NEAR(text.midY(), bar.midY(), 0.01f);
}

// The button and the scroll area lie in the root's bottom corners, outside the dialog's x
// 340..940, so it is the modal blocking and not the dialog's frame that stops the input. The same
// tap and wheel step are repeated once the dialog is gone, to show that both targets do work.
TEST_F(DialogTest, ModalDialogBlocksTouchesAndTheWheelBelowIt) {
  auto* below = new BasButton();
  below->setButtonInfo("Below", "startgame", {150, 60}, "", "", 20, stage::Color::white());
  stage::Ref<Calls> belowCalls = stage::Ref<Calls>::adopt(new Calls);
  below->setClickCB(belowCalls.get(), &Calls::onCall);
  root->addChild(below, 1);
  below->setLeft("parent", uilib::AnchorType::Left);
  below->setBottom("parent", uilib::AnchorType::Bottom);
  auto* area = new uilib::BasScrollArea("default", "bg", {200, 100});
  root->addChild(area, 1);
  area->setRight("parent", uilib::AnchorType::Right);
  area->setBottom("parent", uilib::AnchorType::Bottom);
  BasDialog* dialog = showDialog({"OK"});
  stage::Node* list = stage::Node::create();
  // A list 500 high in a view of 100 leaves 400 points to scroll, so a wheel step that gets
  // through has to show in the offset.
  area->setContainer(list, {200, 500}, true);
  const float start = area->getScrollView()->getContentOffset().y;

  tap(centreOf(below));
  EXPECT_EQ(belowCalls->count, 0);
  // The wheel step is reported as handled although the list stays where it is.
  EXPECT_TRUE(stage::TouchDispatcher::shared().dispatchWheel(centreOf(area), 0, -1));
  EXPECT_FLOAT_EQ(area->getScrollView()->getContentOffset().y, start);

  root->delChild(dialog, true);
  tap(centreOf(below));
  EXPECT_EQ(belowCalls->count, 1);
  stage::TouchDispatcher::shared().dispatchWheel(centreOf(area), 0, -1);
  EXPECT_GT(area->getScrollView()->getContentOffset().y, start);
}

TEST_F(DialogTest, SplashMessagePassesAndRemovesItself) {
  for (float delay : {0.5f, 0.0f}) {
    root->layout(true);
    auto* splash = new uilib::SplashMessageWidget(root, "Saved", "bg", "", 28, stage::Color::white());
    // This second reference keeps the splash alive after it removes itself, so its parent and its
    // address can still be checked below.
    stage::Ref<uilib::SplashMessageWidget> watch(splash);
    splash->setDelayTime(delay);
    splash->setFinishedCB(calls.get(), &Calls::onCall);
    // Both passes share one counter, so it is cleared for each delay.
    calls->count = 0;
    // No addChild is called here: the constructor puts the splash on the root it is given.
    EXPECT_EQ(splash->getParent(), root);
    EXPECT_GE(splash->getHeight(), splash->getWidth() / 3 - 0.01f);
    step(20);  // growing in
    EXPECT_GT(splash->getScaleX(), 0);
    EXPECT_LT(splash->getScaleX(), 1);
    // Half a second to grow in, the delay and half a second to go, at 60 frames a second: 90
    // frames for a delay of 0.5 and 60 for none.
    const int frames = static_cast<int>((0.5f + delay + 0.5f) * 60);
    // Stops five frames before the end, at 85 or 55; the ten frames after the check then end five
    // past it.
    step(frames - 20 - 5);
    EXPECT_EQ(splash->getParent(), root) << delay;
    step(10);
    EXPECT_EQ(splash->getParent(), nullptr) << delay;
    EXPECT_EQ(calls->count, 1);
    EXPECT_EQ(calls->sender, splash);
  }
}
