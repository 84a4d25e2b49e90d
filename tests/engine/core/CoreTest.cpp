/*
 * Checks reference counting, weak references, call-backs, geometry, colours and logging, each
 * through small worked values. The lifetime tests share one counted type that reports its
 * destruction into an int of the test, so they can tell when an object went without touching it
 * afterwards. The log test works on process-wide state and therefore compares against a starting
 * count.
 */
#include <gtest/gtest.h>

#include "engine/core/Affine.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"
#include "engine/core/WeakRef.h"

using namespace stage;

namespace {

// Reports its destruction through a pointer because its own fields can't be read once it is gone;
// the int must outlive the object.
struct Counted : RefCounted {
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }
  // Reads data as an int, so the caller must pass the address of one.
  void onCall(Node*, void* data) { calls += *static_cast<int*>(data); }
  int* destroyed_;
  int calls = 0;
};

}  // namespace

TEST(RefCounted, DeferredReleaseHappensOnlyAtDrainAndSurvivesWhenRetained) {
  int destroyed = 0;
  auto* kept = new Counted(&destroyed);
  auto* dropped = new Counted(&destroyed);
  kept->releaseLater();
  dropped->releaseLater();
  // A new object starts with a count of 1, so this makes 2 and the pending release at the drain
  // leaves 1. The other object drops from 1 to 0 and is destroyed there.
  kept->retain();
  EXPECT_EQ(destroyed, 0);
  ReleasePool::drain();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(kept->refCount(), 1);
  kept->release();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(ReleasePool::pendingCount(), 0u);
}

TEST(RefCounted, WeakRefAndCallbackSeeTheTargetGo) {
  int destroyed = 0;
  auto* target = new Counted(&destroyed);
  WeakRef<Counted> weak(target);
  Callback callback(target, &Counted::onCall);
  int amount = 3;
  callback(nullptr, &amount);
  EXPECT_EQ(target->calls, 3);
  EXPECT_TRUE(static_cast<bool>(callback));
  target->release();
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_FALSE(static_cast<bool>(callback));
  callback(nullptr, &amount);  // must not touch freed memory
  Callback()(nullptr);  // an empty call-back does nothing
}

TEST(RefCounted, RefRetainsAndReleases) {
  int destroyed = 0;
  {
    // Takes over the count of 1 that the new object already has; the copy below makes it 2, and
    // leaving the block gives both back.
    Ref<Counted> owner = Ref<Counted>::adopt(new Counted(&destroyed));
    Ref<Counted> copy = owner;
    EXPECT_EQ(owner->refCount(), 2);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(Geometry, RectOverlapTreatsTouchingEdgesAsApart) {
  struct Case {
    Rect a, b;
    bool overlaps;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true},
      {{0, 0, 10, 10}, {10, 0, 5, 5}, false},
      {{0, 0, 10, 10}, {2, 2, 1, 1}, true},
      {{0, 0, 10, 10}, {-5, 11, 30, 1}, false},
  };
  for (const Case& c : cases) {
    // Checked both ways round, since overlap must not depend on which rectangle asks.
    EXPECT_EQ(c.a.intersectsRect(c.b), c.overlaps);
    EXPECT_EQ(c.b.intersectsRect(c.a), c.overlaps);
  }
  EXPECT_EQ(Rect(0, 0, 10, 10).intersection({5, 5, 10, 10}), Rect(5, 5, 5, 5));
  EXPECT_EQ(Rect(0, 0, 1, 1).unionWith({4, 4, 1, 1}), Rect(0, 0, 5, 5));
}

TEST(Geometry, AffineComposesAndInverts) {
  Affine move = Affine::translation(10, 20);
  Affine scale{2, 0, 0, 3, 0, 0};
  Affine both = move * scale;
  // The right-hand factor applies first: scaling takes (1, 1) to (2, 3), then the move gives (12,
  // 23).
  EXPECT_TRUE(both.apply({1, 1}).nearlyEquals({12, 23}));
  EXPECT_TRUE(both.inverted().apply({12, 23}).nearlyEquals({1, 1}));
  // Maps (x, y) to (y, -x), so the 4 by 2 rectangle covers x 0 to 2 and y -4 to 0.
  Rect bounds = Affine{0, -1, 1, 0, 0, 0}.applyToRect({0, 0, 4, 2});
  EXPECT_TRUE(bounds.origin.nearlyEquals({0, -4}));
  EXPECT_FLOAT_EQ(bounds.size.width, 2);
}

TEST(Color, ConvertsBetweenByteAndFloat) {
  // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(ColorF(1.5f, 0.5f, -1, 1).to8(), Color(255, 128, 0, 255));
  EXPECT_FLOAT_EQ(Color(51, 0, 0, 255).toF().r, 0.2f);
}

TEST(Log, CountsLinesHoldingErrorInAnyCaseAndFeedsSinks) {
  int before = Log::errorCount();
  std::vector<std::string> seen;
  int id = Log::addSink([&](std::string_view line) { seen.emplace_back(line); });
  Log::line("TouchNode::setName,ERROR,parent is reserved");
  Log::format("plain %d", 7);
  Log::removeSink(id);
  // Still counted as an error although the sink no longer receives it, so the count rises by 2
  // while two lines were seen, one of them plain.
  Log::line("after the sink, error");
  EXPECT_EQ(Log::errorCount(), before + 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], "plain 7");
}
