/*
 * Steps Animate actions by hand at 1/60 s and checks which sprite frame is on show. The fixture
 * cuts one small texture into four numbered frames and starts the sprite on a fifth, so a helper
 * can turn what the sprite shows into an index. The tests build an action from an animation, start
 * it on a target, advance it by counted steps and compare the index, the duration and the finished
 * state.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/content/Animation.h"
#include "engine/content/Animations.h"
#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Sprite.h"

using namespace stage;

namespace {

constexpr float kStep = 1.0f / 60;

class AnimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = Renderer::createSoftware(16, 16);
    std::vector<uint8_t> pixels(16 * 4 * 4, 255);
    // The last argument is the row size in bytes: 16 pixels of 4 bytes make 64.
    texture_ = Texture::createFromRGBA(pixels.data(), 16, 4, 64);
    for (int i = 0; i < 4; ++i) frames_.push_back(SpriteFrame::create(texture_.get(), Rect(i * 4.0f, 0, 4, 4)));
    // This frame is none of the four, so a sprite that still shows it, or shows it again, gives -1
    // in shownAfter and can be told from any animation frame.
    first_ = SpriteFrame::create(texture_.get(), Rect(0, 0, 2, 2));
    sprite_ = Sprite::createWithSpriteFrame(first_.get());
  }
  void TearDown() override {
    Animations::shared().removeAll();
    ReleasePool::drain();
  }
  Animation* animation(int loops, bool restore = false) {
    std::vector<SpriteFrame*> raw;
    for (auto& frame : frames_) raw.push_back(frame.get());
    Animation* result = Animation::create(raw, 0.1f, loops);
    result->setRestoreOriginalFrame(restore);
    return result;
  }
  // The index of the frame the sprite shows after steps more steps (-1: none of the four).
  int shownAfter(Animate* action, int steps) {
    // The steps add up across calls on one action, so callers pass the further steps and not a
    // total.
    for (int i = 0; i < steps; ++i) action->step(kStep);
    for (size_t i = 0; i < frames_.size(); ++i)
      if (sprite_->getSpriteFrame() == frames_[i].get()) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<Renderer> renderer_;
  Ref<Texture> texture_;
  std::vector<Ref<SpriteFrame>> frames_;
  Ref<SpriteFrame> first_;
  Ref<Sprite> sprite_;
};

}  // namespace

TEST_F(AnimateTest, ShowsEachFrameForItsDelayThroughEveryLoop) {
  Ref<Animate> action = Animate::create(animation(2));
  EXPECT_FLOAT_EQ(action->getDuration(), 0.8f);
  action->startWithTarget(sprite_.get());
  // Steps taken so far -> frame shown: six steps of 1/60 s per 0.1 s frame.
  const std::pair<int, int> table[] = {{1, 0}, {5, 0}, {6, 1}, {12, 2}, {23, 3}, {24, 0}, {30, 1}, {47, 3}};
  int taken = 0;
  for (auto [steps, frame] : table) {
    // The table holds totals, so the difference is stepped: going from {12, 2} to {23, 3} takes 11
    // steps.
    EXPECT_EQ(shownAfter(action.get(), steps - taken), frame) << "after " << steps << " steps";
    taken = steps;
  }
  // This is step 48, or 0.8 s, the end of both loops. Without restoring, the last frame stays on
  // the sprite.
  EXPECT_EQ(shownAfter(action.get(), 1), 3);
  EXPECT_TRUE(action->isDone());
}

TEST_F(AnimateTest, RestoresTheOriginalFrameAtTheEndWhenAsked) {
  Ref<Animate> action = Animate::create(animation(1, true));
  action->startWithTarget(sprite_.get());
  EXPECT_EQ(shownAfter(action.get(), 7), 1);
  // With the 7 steps before, these make 24, or 0.4 s, which is the whole single loop.
  shownAfter(action.get(), 17);
  EXPECT_TRUE(action->isDone());
  EXPECT_EQ(sprite_->getSpriteFrame(), first_.get());
}

TEST_F(AnimateTest, ForeverLoopsKeepCyclingAndReverseRunsBackwards) {
  Ref<Animate> forever = Animate::create(animation(Animation::kLoopForever));
  forever->startWithTarget(sprite_.get());
  EXPECT_EQ(shownAfter(forever.get(), 60 * 60), 0);   // a minute: 600 frames, back at the first
  EXPECT_EQ(shownAfter(forever.get(), 6), 1);
  EXPECT_FALSE(forever->isDone());

  Ref<Animate> backwards = Animate::create(animation(1))->reverse();
  backwards->startWithTarget(sprite_.get());
  EXPECT_EQ(shownAfter(backwards.get(), 1), 3);
  // Seven steps in all is just past 0.1 s, so the reversed order has moved from index 3 to 2.
  EXPECT_EQ(shownAfter(backwards.get(), 6), 2);
  // The copy is taken while the original is under way, yet it begins at the reversed animation's
  // first frame.
  Ref<Animate> copy = backwards->clone();
  copy->startWithTarget(sprite_.get());
  EXPECT_EQ(shownAfter(copy.get(), 1), 3);
}

TEST_F(AnimateTest, LoopsAndDelayAreReadWhenTheActionIsMade) {
  Animation* shared = animation(1);
  Animations::shared().addAnimation(shared, "run");
  ASSERT_EQ(Animations::shared().getAnimation("run"), shared);
  EXPECT_EQ(Animations::shared().getAnimation("walk"), nullptr);
  EXPECT_FLOAT_EQ(shared->getDuration(), 0.4f);
  shared->setLoops(3);
  shared->setDelayPerUnit(0.2f);
  // Four frames of 0.2 s played three times give 2.4 s, so an action made now sees both changes.
  EXPECT_FLOAT_EQ(Animate::create(shared)->getDuration(), 2.4f);
}

TEST_F(AnimateTest, NonSpritesAndEmptyAnimationsAreLeftAlone) {
  Ref<Node> plain = Node::create();
  Ref<Animate> action = Animate::create(animation(1));
  action->startWithTarget(plain.get());
  // One step of 0.5 s passes the whole 0.4 s, so the action ends even though its target is no
  // sprite.
  action->step(0.5f);
  EXPECT_TRUE(action->isDone());
  Ref<Animate> empty = Animate::create(Animation::create({}, 0.1f));
  empty->startWithTarget(sprite_.get());
  empty->step(kStep);
  EXPECT_EQ(sprite_->getSpriteFrame(), first_.get());
  EXPECT_EQ(Animate::create(nullptr), nullptr);
}
