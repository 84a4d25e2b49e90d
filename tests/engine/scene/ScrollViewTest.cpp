// The scroll view on a running scene: drag limits and bounce, inertia, the
// mouse wheel, and what a hidden or disabled view ignores.
#include "engine/scene/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace {

class ScrollViewTest : public ::testing::Test {
 protected:
  // A 200 x 100 view at (100, 100) over a 200 x 400 content, showing its top.
  void SetUp() override {
    stage::Director::shared().setWinSize({1280, 720});
    scene = stage::Scene::create();
    stage::Director::shared().runWithScene(scene);
    view = stage::ScrollView::create({200, 100});
    view->setPosition(100, 100);
    view->setInnerSize({200, 400});
    scene->addChild(view);
    view->setContentOffset({0, -300});
    step(1);
  }
  void step(int count) {
    for (int i = 0; i < count; ++i) stage::Director::shared().stepLogic();
  }
  // Presses at from, moves by the steps given (one logic step apart) and lifts.
  void drag(stage::Vec2 from, std::initializer_list<stage::Vec2> moves, bool lift = true) {
    stage::Touch touch(1, from);
    ASSERT_TRUE(view->onTouchBegan(&touch));
    for (stage::Vec2 by : moves) {
      touch.moveTo(touch.getLocation() + by);
      view->onTouchMoved(&touch);
      step(1);
    }
    if (lift) view->onTouchEnded(&touch);
  }
  float offsetY() const { return view->getContentOffset().y; }
  // A 200 x 100 view over a 200 x 400 content (showing its bottom), 150 up the
  // view's content and asked for the wheel before it. With the view showing its
  // top the inner view lies at y -50..50, below the view's window (y 100..200).
  stage::ScrollView* addInnerView() {
    stage::ScrollView* inner = stage::ScrollView::create({200, 100});
    inner->setInnerSize({200, 400});
    inner->setPosition(0, 150);
    inner->setWheelPriority(-1);
    view->getContentNode()->addChild(inner);
    step(1);
    return inner;
  }

  stage::Scene* scene = nullptr;
  stage::ScrollView* view = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, DragBeyondTheTopFollowsAtHalfSpeedAndBouncesBack) {
  EXPECT_EQ(view->minContainerOffset(), stage::Vec2(0, -300));
  drag({150, 150}, {{0, -40}, {0, -40}, {7, 0}});
  EXPECT_FLOAT_EQ(offsetY(), -360);  // 40 inside the limit, then 40 at half speed
  EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);  // a vertical view ignores sideways moves
  step(60);
  EXPECT_FLOAT_EQ(offsetY(), -300);
  EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, DragBeyondTheBottomBouncesBackToTheOtherLimit) {
  view->setContentOffset({0, -20});
  drag({150, 150}, {{0, 60}});
  EXPECT_GT(offsetY(), 0);
  step(60);
  EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewTest, QuickFlickGlidesOnAndStopsInsideTheLimits) {
  drag({150, 150}, {{0, 20}, {0, 20}});
  const float lifted = offsetY();
  step(5);
  EXPECT_GT(offsetY(), lifted);
  step(300);
  EXPECT_FALSE(view->isMoving());
  EXPECT_GE(offsetY(), -300);
  EXPECT_LE(offsetY(), 0);
}

TEST_F(ScrollViewTest, FingerHeldStillBeforeLiftingLeavesNoGlide) {
  drag({150, 150}, {{0, 20}}, false);
  step(10);
  stage::Touch touch(1, {150, 170});
  view->onTouchEnded(&touch);
  const float lifted = offsetY();
  step(10);
  EXPECT_FLOAT_EQ(offsetY(), lifted);
}

// One finger motion, 60 points up in 0.1 s, as mice of different report rates
// give it: the fling after lifting must carry the content as far every time.
TEST_F(ScrollViewTest, AFlingGoesAsFarWhateverTheMouseReportRate) {
  struct Case {
    int movesPerStep, stepsPerMove;
  };
  const Case cases[] = {{1, 1}, {4, 1}, {1, 2}};
  float reference = 0;
  for (const Case& c : cases) {
    view->setInnerSize({200, 4000});
    view->setContentOffset({0, -3900});
    stage::Touch touch(1, {150, 150});
    ASSERT_TRUE(view->onTouchBegan(&touch));
    const float perMove = 10.0f * c.stepsPerMove / c.movesPerStep;
    for (int s = 1; s <= 6; ++s) {
      step(1);
      if (s % c.stepsPerMove != 0) continue;
      for (int m = 0; m < c.movesPerStep; ++m) {
        touch.moveTo(touch.getLocation() + stage::Vec2(0, perMove));
        view->onTouchMoved(&touch);
      }
    }
    view->onTouchEnded(&touch);
    const float lifted = offsetY();
    step(300);
    const float glide = offsetY() - lifted;
    if (reference == 0) reference = glide;
    EXPECT_GT(glide, 100) << c.movesPerStep << " moves every " << c.stepsPerMove << " steps";
    EXPECT_NEAR(glide, reference, reference * 0.05f) << c.movesPerStep << " moves every " << c.stepsPerMove << " steps";
  }
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtTheLimit) {
  view->setBounceEnabled(false);
  drag({150, 150}, {{0, -80}});
  EXPECT_FLOAT_EQ(offsetY(), -300);
}

TEST_F(ScrollViewTest, WheelScrollsAsOnADesktop) {
  stage::TouchDispatcher& touches = stage::TouchDispatcher::shared();
  view->setContentOffset({0, -150});
  EXPECT_TRUE(touches.dispatchWheel({150, 150}, 0, -1));  // wheel down: what is below comes up
  EXPECT_FLOAT_EQ(offsetY(), -150 + stage::ScrollView::kWheelStep);
  EXPECT_TRUE(touches.dispatchWheel({150, 150}, 0, 2));  // wheel up: back towards the top
  EXPECT_FLOAT_EQ(offsetY(), -150 - stage::ScrollView::kWheelStep);
  for (int i = 0; i < 10; ++i) touches.dispatchWheel({150, 150}, 0, 1);
  EXPECT_FLOAT_EQ(offsetY(), -300);  // the top is a hard stop
  EXPECT_FALSE(touches.dispatchWheel({150, 150}, 0, 1));  // and there the turn goes on
  EXPECT_FALSE(touches.dispatchWheel({150, 150}, -1, 0));  // a vertical view leaves sideways turns
  EXPECT_FALSE(touches.dispatchWheel({500, 500}, 0, -1));  // outside the view
  EXPECT_FLOAT_EQ(offsetY(), -300);
}

TEST_F(ScrollViewTest, HorizontalViewTurnsTheWheelSideways) {
  view->setDirection(stage::ScrollView::Direction::Horizontal);
  view->setInnerSize({600, 100});
  stage::TouchDispatcher::shared().dispatchWheel({150, 150}, 0, -1);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, -stage::ScrollView::kWheelStep);
}

TEST_F(ScrollViewTest, HiddenOrDisabledViewIgnoresTouchesAndTheWheel) {
  stage::Touch touch(1, {150, 150});
  scene->setVisible(false);
  EXPECT_FALSE(view->onTouchBegan(&touch));
  EXPECT_FALSE(stage::TouchDispatcher::shared().dispatchWheel({150, 150}, 0, -1));
  scene->setVisible(true);
  view->setTouchEnabled(false);
  EXPECT_FALSE(view->onTouchBegan(&touch));
  EXPECT_FALSE(stage::TouchDispatcher::shared().dispatchWheel({150, 150}, 0, -1));
  stage::Ref<stage::ScrollView> keep(view);
  view->removeFromParent(true);
  view->setTouchEnabled(true);
  EXPECT_FALSE(stage::TouchDispatcher::shared().dispatchWheel({150, 150}, 0, -1));
}

TEST_F(ScrollViewTest, InnerViewClippedAwayByTheOuterTakesNoTouchOrWheel) {
  stage::ScrollView* inner = addInnerView();
  stage::Touch below(1, {150, 25});
  EXPECT_FALSE(inner->onTouchBegan(&below));
  EXPECT_FALSE(stage::TouchDispatcher::shared().dispatchWheel({150, 25}, 0, 1));
  view->setContentOffset({0, -150});  // now the inner view fills the outer window
  stage::Touch inside(1, {150, 150});
  EXPECT_TRUE(inner->onTouchBegan(&inside));
  inner->onTouchEnded(&inside);
  EXPECT_TRUE(stage::TouchDispatcher::shared().dispatchWheel({150, 150}, 0, 1));
  EXPECT_FLOAT_EQ(inner->getContentOffset().y, -stage::ScrollView::kWheelStep);
  EXPECT_FLOAT_EQ(offsetY(), -150);
}

TEST_F(ScrollViewTest, InnerViewAtItsLimitLeavesTheWheelToTheOuter) {
  stage::ScrollView* inner = addInnerView();
  view->setContentOffset({0, -150});  // the inner view fills the outer window, at its own bottom
  stage::TouchDispatcher& touches = stage::TouchDispatcher::shared();
  EXPECT_TRUE(touches.dispatchWheel({150, 150}, 0, -1));  // the inner cannot go further down
  EXPECT_FLOAT_EQ(inner->getContentOffset().y, 0);
  EXPECT_FLOAT_EQ(offsetY(), -150 + stage::ScrollView::kWheelStep);
  EXPECT_TRUE(touches.dispatchWheel({150, 150}, 0, 1));  // but it can go up
  EXPECT_FLOAT_EQ(inner->getContentOffset().y, -stage::ScrollView::kWheelStep);
  EXPECT_FLOAT_EQ(offsetY(), -150 + stage::ScrollView::kWheelStep);
}
