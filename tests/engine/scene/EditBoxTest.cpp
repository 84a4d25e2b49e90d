// The text-entry box on a running scene, driven by the shared touch and key
// dispatchers: editing starts on a touch, text and keys edit it, and Return or
// a touch elsewhere ends it.
#include "engine/scene/EditBox.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/runtime/TouchHandler.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/EditBoxListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextLabel.h"

namespace {

struct Events : stage::EditBoxListener {
  int began = 0, ended = 0, returned = 0;
  std::string last;
  void editBoxEditingDidBegin(stage::EditBox*) override { ++began; }
  void editBoxTextChanged(stage::EditBox*, const std::string& text) override { last = text; }
  void editBoxEditingDidEnd(stage::EditBox*) override { ++ended; }
  void editBoxReturn(stage::EditBox*) override { ++returned; }
};

// Takes and swallows the touches in its rectangle, like a button or a modal
// layer on the screen.
struct Grabber : stage::TouchHandler {
  explicit Grabber(stage::Rect r) : area(r) {}
  bool onTouchBegan(stage::Touch* touch) override { return area.containsPoint(touch->getLocation()); }
  stage::Rect area;
};

class EditBoxTest : public ::testing::Test {
 protected:
  // A 300 x 60 box centred at (640, 360).
  void SetUp() override {
    stage::Director::shared().setWinSize({1280, 720});
    scene = stage::Scene::create();
    stage::Director::shared().runWithScene(scene);
    box = stage::EditBox::create({300, 60});
    box->setPosition(640, 360);
    box->setListener(&events);
    scene->addChild(box);
    stage::Director::shared().stepLogic();
  }
  void tap(stage::Vec2 at) {
    stage::TouchDispatcher::shared().touchBegan(1, at);
    stage::TouchDispatcher::shared().touchEnded(1, at);
  }
  void type(const std::string& text) { stage::KeyDispatcher::shared().dispatchText(text); }
  void key(const std::string& name) { stage::KeyDispatcher::shared().dispatchKey(name); }

  stage::Scene* scene = nullptr;
  stage::EditBox* box = nullptr;
  Events events;
};

}  // namespace

TEST_F(EditBoxTest, TouchStartsEditingAndTypingEditsTheText) {
  type("ignored");
  EXPECT_EQ(box->getText(), "");
  tap({640, 360});
  ASSERT_TRUE(box->isEditing());
  type("Run");
  type("者");
  EXPECT_EQ(box->getText(), "Run者");
  key("Backspace");
  EXPECT_EQ(box->getText(), "Run");
  EXPECT_EQ(events.last, "Run");
  key("Return");
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(events.returned, 1);
  EXPECT_EQ(events.began, 1);
  EXPECT_EQ(events.ended, 1);
}

TEST_F(EditBoxTest, TouchElsewhereEndsEditingEvenWhenSomethingElseTakesIt) {
  Grabber grabber({{0, 0}, {200, 200}});
  stage::TouchDispatcher::shared().addTargetedHandler(&grabber, -1000, true);
  tap({640, 360});
  ASSERT_TRUE(box->isEditing());
  tap({100, 100});
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(events.ended, 1);
  stage::TouchDispatcher::shared().removeHandler(&grabber);
}

TEST_F(EditBoxTest, MaximumLengthCountsCharactersAndPasswordsShowStars) {
  box->setMaxLength(4);
  tap({640, 360});
  type("ab");
  type("跑者跑");
  EXPECT_EQ(box->getText(), "ab跑者");
  box->setInputFlag(stage::EditBox::InputFlag::Password);
  key("Return");
  stage::TextLabel* label = dynamic_cast<stage::TextLabel*>(box->getChildren()[0]);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getString(), "****");
}

TEST_F(EditBoxTest, PlaceholderShowsWhileEmptyAndDisabledBoxIgnoresTouches) {
  box->setPlaceHolder("Your name");
  auto* label = dynamic_cast<stage::TextLabel*>(box->getChildren()[0]);
  EXPECT_EQ(label->getString(), "Your name");
  box->setEnabled(false);
  tap({640, 360});
  EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, HandlerServedBeforeTheBoxKeepsItFromEditing) {
  struct Case {
    int coverPriority;
    int boxPriority;
    bool edits;
  };
  const Case cases[] = {{-1000, stage::EditBox::kDefaultTouchPriority, false},
                        {1000, stage::EditBox::kDefaultTouchPriority, true},
                        {-1000, -2000, true}};
  for (const Case& c : cases) {
    Grabber cover({{0, 0}, {1280, 720}});  // a modal layer over the whole window
    stage::TouchDispatcher::shared().addTargetedHandler(&cover, c.coverPriority, true);
    box->setTouchPriority(c.boxPriority);
    tap({640, 360});
    EXPECT_EQ(box->isEditing(), c.edits) << c.coverPriority << " " << c.boxPriority;
    box->endEditing();
    stage::TouchDispatcher::shared().removeHandler(&cover);
  }
}

TEST_F(EditBoxTest, WhereAClipCutsTheBoxAwayIsElsewhere) {
  stage::ClippingNode* clip = stage::ClippingNode::create({1280, 360});  // the box's lower half shows
  stage::Ref<stage::EditBox> keep(box);
  box->removeFromParent(false);
  clip->addChild(box);
  scene->addChild(clip);
  tap({640, 380});
  EXPECT_FALSE(box->isEditing());
  tap({640, 340});
  ASSERT_TRUE(box->isEditing());
  tap({640, 380});
  EXPECT_FALSE(box->isEditing());
}
