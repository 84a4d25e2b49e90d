// Buttons and check boxes driven by real touches: the pressed look, clicks only
// on a release over the widget, the touch call-backs, disabled buttons, and the
// sizes of bitmap-font buttons.
#include <gtest/gtest.h>

#include "engine/scene/BitmapLabel.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasLabel.h"
#include "game/ui/BasSpriteButton.h"
#include "game/ui/ButtonTextImageSkin.h"
#include "game/ui/CheckBox.h"
#include "tests/game/ui/WidgetFixture.h"

using uilib::BasButton;

namespace {

// Counts the call-backs a widget makes and keeps the last data value.
struct Calls : stage::RefCounted {
  // The tag starts at 0 and only a click writes it, so a test can tell a click's data value from
  // no click at all.
  int clicks = 0, ins = 0, outs = 0, tag = 0;
  void onClick(stage::Node*, void* data) {
    ++clicks;
    // The data pointer is read without a null check: a widget that clicks through this call-back
    // has to pass the address of an int.
    tag = *static_cast<int*>(data);
  }
  void onIn(stage::Node*, void*) { ++ins; }
  void onOut(stage::Node*, void*) { ++outs; }
};

// Every test drives widgets through the fixture's press, move, release and tap. The widgets get
// calls.get() as a plain pointer, so the counters have to stay alive as long as a widget can still
// call back.
class ButtonTest : public uitest::WidgetFixture {
 protected:
  // A 200 x 80 button centred in the window (640, 360), laid out.
  BasButton* centredButton(const std::string& pressedTheme = "") {
    auto* button = new BasButton();
    button->setButtonInfo("Play", "startgame", {200, 80}, pressedTheme, "", 24, stage::Color::white());
    place(button);
    button->setTouchInCB(calls.get(), &Calls::onIn);
    button->setTouchOutCB(calls.get(), &Calls::onOut);
    button->setClickCB(calls.get(), &Calls::onClick);
    return button;
  }
  // Makes a fresh 1280 x 720 root on each call and overwrites the root member. The widget needs
  // its size before this call, because the layout here settles the rectangle that touches are
  // tested against.
  void place(uilib::TouchNode* widget) {
    root = makeRoot(1280, 720);
    root->addChild(widget, 1);
    widget->setCenterIn("parent");
    root->layout(true);
  }

  // adopt takes over the reference that new created, so this member owns the counters.
  stage::Ref<Calls> calls = stage::Ref<Calls>::adopt(new Calls);
  uilib::BasWidget* root = nullptr;
};

}  // namespace

// Runs each gesture on a new button that spans x 540..740 and y 320..400. Only the place of the
// release decides the click: (650, 370) is inside and clicks even though the finger had been at
// (640, 600), above the top edge, in between.
TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverTheButton) {
  struct Gesture {
    const char* name;
    std::vector<stage::Vec2> moves;
    stage::Vec2 release;
    // Also says whether the tag is worth checking: without a click it would still be 0.
    int clicks;
  };
  const Gesture gestures[] = {
      {"tap", {}, {640, 360}, 1},
      {"slide within", {{700, 380}}, {700, 380}, 1},
      {"slide off", {{640, 600}}, {640, 600}, 0},
      {"off and back", {{640, 600}, {650, 370}}, {650, 370}, 1},
  };
  for (const Gesture& g : gestures) {
    // The counters are replaced before the button is made, since centredButton hands their address
    // to the new button.
    calls = stage::Ref<Calls>::adopt(new Calls);
    BasButton* button = centredButton();
    button->tagValue = 7;
    press({640, 360});
    for (stage::Vec2 to : g.moves) move(to);
    release(g.release);
    EXPECT_EQ(calls->clicks, g.clicks) << g.name;
    // Touch-in and touch-out each come once per touch, not once per crossing of the edge: "off and
    // back" leaves and re-enters, yet both counts stay 1.
    EXPECT_EQ(calls->ins, 1) << g.name;
    EXPECT_EQ(calls->outs, 1) << g.name;
    if (g.clicks) {
      EXPECT_EQ(calls->tag, 7) << g.name;
    }
    EXPECT_FLOAT_EQ(button->getScaleX(), 1) << g.name;
    // The old button sits at the same centre as the next one, so its whole tree has to go before
    // the next gesture.
    root->removeFromParent(true);
  }
}

// The scale follows the finger during one touch: 1.1 on the press, 1 at y 600, which is above the
// top edge at 400, and 1.1 again at y 370. The release inside then restores 1 and still clicks.
TEST_F(ButtonTest, GrowsWhilePressedOverItAndShrinksBack) {
  BasButton* button = centredButton();
  press({640, 360});
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 1.1f);
  move({640, 600});
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  move({640, 370});
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
  release({640, 370});
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  EXPECT_EQ(calls->clicks, 1);
}

// With a pressed theme the button swaps skins and keeps its scale at 1. The skins are compared by
// pointer, so the test sees which of the two objects is current.
TEST_F(ButtonTest, PressedSkinShowsInsteadOfGrowing) {
  BasButton* button = centredButton("restart");
  press({640, 360});
  EXPECT_EQ(button->getSkin(), button->getPressedSkin());
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  // The current skin is the pressed one here, so this shows that it too was given the full 200 x
  // 80 frame.
  EXPECT_EQ(button->getSkin()->getFrameSize(), stage::Size(200, 80));
  // Sliding off restores the normal skin at once, before the release.
  move({640, 600});
  EXPECT_EQ(button->getSkin(), button->getNormalSkin());
  release({640, 600});
  EXPECT_EQ(button->getSkin(), button->getNormalSkin());
  EXPECT_EQ(calls->clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonTakesTouchesAndIgnoresThem) {
  BasButton* button = centredButton();
  button->setEnabled(false);
  tap({640, 360});
  // Counts never fall below zero, so a sum of 0 means that none of the three call-backs came.
  EXPECT_EQ(calls->clicks + calls->ins + calls->outs, 0);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  // The dispatcher must not keep hold of a touch after the tap has ended on a disabled button.
  EXPECT_EQ(stage::TouchDispatcher::shared().activeTouchCount(), 0u);
}

// A size of {0, 0} makes the skin report the text's own size as preferred. The label is found
// among the button's direct children and must already sit on the middle of that size before any
// layout, which is why place comes last.
TEST_F(ButtonTest, BitmapFontButtonOfNoSizeTakesItsTextsSize) {
  auto* button = new BasButton();
  button->setButtonInfo("GO", "fonts/uifontbig.fnt", "", {0, 0}, stage::Color::white());
  stage::Size preferred;
  button->getSkin()->getPreferedSize(preferred);
  stage::BitmapLabel* label = nullptr;
  for (stage::Node* child : button->getChildren()) {
    if (auto* found = dynamic_cast<stage::BitmapLabel*>(child)) label = found;
  }
  ASSERT_TRUE(label);
  EXPECT_EQ(preferred, label->getContentSize());
  EXPECT_EQ(label->getPosition(), stage::Vec2(preferred.width / 2, preferred.height / 2));
  place(button);
}

// Four buttons of 200 in a 640-point dialog: layout narrows them, and the text
// must stay on the middle of each at every width it is given, first or later.
TEST_F(ButtonTest, BitmapFontTextStaysCentredWhateverWidthLayoutGives) {
  root = makeRoot(1280, 720);
  auto* button = new BasButton();
  button->setButtonInfoWithBorder("OK", "fonts/uifontbig.fnt", "button", {200, 70}, stage::Color::white());
  auto* label = new uilib::BasLabel();
  label->setLabelInfo("GOLD", "fonts/uifontbig.fnt", "", {200, 70}, stage::Color::white());
  // Both widgets share the bottom left corner and overlap, which does no harm as this test sends
  // no touches.
  uilib::BasWidget* widgets[] = {button, label};
  for (uilib::BasWidget* widget : widgets) {
    root->addChild(widget, 1);
    widget->setLeft("parent", uilib::AnchorType::Left);
    widget->setBottom("parent", uilib::AnchorType::Bottom);
  }
  // The preferred width is 200, so these widths squeeze the widgets, stretch them and then bring
  // them back.
  for (float width : {150.0f, 260.0f, 200.0f}) {
    // Equal maximum and minimum sizes leave layout a single width to give, whatever the widget
    // prefers.
    for (uilib::BasWidget* widget : widgets) widget->setMaximumSize({width, 70});
    for (uilib::BasWidget* widget : widgets) widget->setMinimumSize({width, 70});
    root->layout(true);
    for (uilib::BasWidget* widget : widgets) {
      stage::BitmapLabel* text = nullptr;
      for (stage::Node* child : widget->getChildren()) {
        if (auto* found = dynamic_cast<stage::BitmapLabel*>(child)) text = found;
      }
      ASSERT_TRUE(text);
      EXPECT_NEAR(widget->worldBoundingBox().size.width, width, 0.01f);
      // Middles are compared in world space, so a label that is scaled or moved inside its widget
      // is still judged by where it shows.
      EXPECT_NEAR(text->worldBoundingBox().midX(), widget->worldBoundingBox().midX(), 0.01f) << width;
      EXPECT_NEAR(text->worldBoundingBox().midY(), widget->worldBoundingBox().midY(), 0.01f) << width;
    }
  }
}

// The button spans x 590..690, so x 900 is well outside. The counters run on across both touches:
// the slide-off gives one touch-in and one touch-out, and the tap brings both to 2 and adds the
// only click.
TEST_F(ButtonTest, SpriteButtonClicksLikeAButton) {
  auto* button = new uilib::BasSpriteButton();
  button->setButtonInfo(stage::Node::create(), {100, 100});
  button->setClickCB(calls.get(), &Calls::onClick);
  button->setTouchInCB(calls.get(), &Calls::onIn);
  button->setTouchOutCB(calls.get(), &Calls::onOut);
  place(button);
  press({640, 360});
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.1f);
  EXPECT_EQ(calls->ins, 1);
  move({900, 360});
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  release({900, 360});
  EXPECT_EQ(calls->clicks, 0);
  EXPECT_EQ(calls->outs, 1);  // the touch-out call-back comes wherever the touch ends
  tap({640, 360});
  EXPECT_EQ(calls->clicks, 1);
  EXPECT_EQ(calls->ins, 2);
  EXPECT_EQ(calls->outs, 2);
}

// The mark and the click follow different rules. A release at y 700, above the box's top edge at
// 400, still flips the mark back to unchecked, while the click count stays at 1.
TEST_F(ButtonTest, CheckBoxTogglesOnEveryReleaseButClicksOnlyInside) {
  auto* box = new uilib::CheckBox();
  box->setCheckInfo("Music", "", "", {300, 80}, "", 24, stage::Color::white());
  box->setClickCB(calls.get(), &Calls::onClick);
  place(box);
  EXPECT_FALSE(box->isChecked());
  tap({640, 360});
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(calls->clicks, 1);
  press({640, 360});
  EXPECT_FLOAT_EQ(box->getScaleX(), 1.1f);
  move({640, 700});
  release({640, 700});
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(calls->clicks, 1);
  EXPECT_FLOAT_EQ(box->getScaleX(), 1);
  uilib::BasWidget* icon = box->getIconWidget();
  EXPECT_EQ(icon->getAnchoredWidth(), icon->getAnchoredHeight());
  EXPECT_EQ(icon->getSkin()->getFrameSize(), icon->getContentSize());  // each mark fills the icon
}
