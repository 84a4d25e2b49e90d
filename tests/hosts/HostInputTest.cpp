/*
 * Feeds pointer calls and scripted events into HostInput and checks what arrives at the shared
 * touch and key dispatchers. One recorder is registered with both and turns each callback into a
 * short string, so a single vector shows the order across touches and keys. Coordinates depend on
 * the renderer that the fixture makes current, so its set-up has to finish before a test sends
 * input.
 */
#include "hosts/HostInput.h"

#include <gtest/gtest.h>

#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/KeyHandler.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/runtime/TouchHandler.h"
#include "game/shell/AppDelegate.h"

using quenz::HostInput;
using quenz::InputEvent;
using stage::Vec2;

namespace {

// Records every touch and key it is handed.
struct Recorder : stage::TouchHandler, stage::KeyHandler {
  std::vector<std::string> events;
  void note(const char* what, stage::Touch* touch) {
    Vec2 at = touch->getLocation();
    events.push_back(std::string(what) + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
  }
  // The comma operator records the touch first and then yields true as the return value.
  bool onTouchBegan(stage::Touch* touch) override { return note("began", touch), true; }
  void onTouchMoved(stage::Touch* touch) override { note("moved", touch); }
  void onTouchEnded(stage::Touch* touch) override { note("ended", touch); }
  void onTouchCancelled(stage::Touch* touch) override { note("cancelled", touch); }
  void keyBackClicked() override { events.push_back("back"); }
  void keyMenuClicked() override { events.push_back("menu"); }
  void onKeyPressed(const std::string& name) override { events.push_back("key " + name); }
  void onTextInput(const std::string& utf8) override { events.push_back("text " + utf8); }
};

class HostInputTest : public testing::Test {
 protected:
  // A 400x200 pixel output showing a 200x200 point design: scale 1, bars of 100 px left and right.
  void SetUp() override {
    renderer_ = stage::Renderer::createSoftware(400, 200);
    // A fatal failure here leaves SetUp at once, so a null renderer is not dereferenced below.
    ASSERT_TRUE(renderer_);
    renderer_->makeCurrent();
    renderer_->setDesignSize({200, 200});
    stage::TouchDispatcher::shared().addTargetedHandler(&recorder_, 0, true);
    stage::KeyDispatcher::shared().addHandler(&recorder_);
  }
  std::unique_ptr<stage::Renderer> renderer_;
  Recorder recorder_;
  // Declared before input_, which is initialised with it: members are constructed in declaration
  // order.
  quenz::AppDelegate app_;
  HostInput input_{app_};
};

}  // namespace

TEST_F(HostInputTest, FingerPixelsBecomeLetterBoxedDesignPointsWithYUp) {
  // No finger is down yet, so this move must leave no record.
  input_.pointerMove({150, 50});
  input_.pointerDown({150, 50});
  input_.pointerMove({300, 200});
  input_.pointerUp({100, 0});
  input_.pointerUp({100, 0});
  // x loses the 100 px bar and y is flipped: pixel (150, 50) gives 150 - 100 = 50 and 200 - 50 =
  // 150. The second release finds no finger down and adds nothing.
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"began 50,150", "moved 200,0", "ended 0,200"}));
}

TEST_F(HostInputTest, ScriptEventsReachTheKeysAndTheApplication) {
  const std::vector<InputEvent> script = {
      {1, InputEvent::Kind::Down, 110, 190, ""}, {1, InputEvent::Kind::Back, 0, 0, ""},
      {1, InputEvent::Kind::Menu, 0, 0, ""},     {1, InputEvent::Kind::Key, 0, 0, "Space"},
      {1, InputEvent::Kind::Background, 0, 0, ""}, {1, InputEvent::Kind::Background, 0, 0, ""},
  };
  // Going to the background cancels the finger still down at 10,10. The repeated Background event
  // must not cancel it a second time.
  for (const InputEvent& event : script) input_.apply(event);
  input_.text("\xe4\xb8\xad");
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"began 10,10", "back", "menu", "key Space", "cancelled 10,10",
                                                        "text \xe4\xb8\xad"}));
  EXPECT_TRUE(input_.isInBackground());
  EXPECT_FALSE(stage::Director::shared().isAnimating());
  input_.apply({2, InputEvent::Kind::Foreground, 0, 0, ""});
  EXPECT_FALSE(input_.isInBackground());
  EXPECT_TRUE(stage::Director::shared().isAnimating());
  input_.apply({3, InputEvent::Kind::Up, 0, 0, ""});
  EXPECT_EQ(recorder_.events.size(), 6u) << "the finger was cancelled; its late release goes nowhere";
}
