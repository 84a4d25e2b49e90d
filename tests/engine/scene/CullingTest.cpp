// What a frame queues: nothing that lies wholly outside the view, or outside the
// clip of a clipping node (a scroll view) around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/engine/platform/RenderFixture.h"

using namespace stage;
using namespace stage::testing;

namespace {

class CullingTest : public RenderFixture {
 protected:
  // The quads root queues for a 100 x 100 view.
  size_t queuedQuads(Node* root) {
    RenderQueue queue;
    queue.setView({0, 0, 100, 100});
    root->visit(queue, Affine::identity(), true);
    return queue.vertexCount() / 4;
  }
};

}  // namespace

TEST_F(CullingTest, SpritesWhollyOutsideTheViewAreNotQueued) {
  Ref<Texture> tex = texture(10, 10, {});
  struct Case {
    const char* name;
    Vec2 centre;  // of a 10 x 10 sprite
    float rotation;
    bool queued;
  } cases[] = {
      {"inside", {50, 50}, 0, true},
      {"touching the left edge from outside", {-5, 50}, 0, false},
      {"half a point over the left edge", {-4.5f, 50}, 0, true},
      {"touching the right edge from outside", {105, 50}, 0, false},
      {"half a point over the right edge", {104.5f, 50}, 0, true},
      {"touching the bottom from outside", {50, -5}, 0, false},
      {"touching the top from outside", {50, 105}, 0, false},
      {"over the top", {50, 104}, 0, true},
      {"beyond a corner", {-6, -6}, 0, false},
      {"over a corner", {-4, -4}, 0, true},
      {"turned, its box over the edge", {-6, 50}, 45, true},
      {"turned, wholly outside", {-8, 50}, 45, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both drawing walks: a sprite of a plain node, and one of a batch.
    Ref<Node> root = Node::create();
    Ref<SpriteBatch> batch = SpriteBatch::create(tex.get());
    for (Node* parent : {root.get(), static_cast<Node*>(batch.get())}) {
      Sprite* sprite = Sprite::create(tex.get());
      sprite->setPosition(c.centre);
      sprite->setRotation(c.rotation);
      parent->addChild(sprite);
      EXPECT_EQ(queuedQuads(parent), c.queued ? 1u : 0u);
    }
  }
  // A queue with no view culls nothing.
  Ref<Node> far = Sprite::create(tex.get());
  far->setPosition(-500, -500);
  RenderQueue queue;
  far->visit(queue, Affine::identity(), true);
  EXPECT_EQ(queue.vertexCount(), 4u);
}

TEST_F(CullingTest, ABatchRunKeepsExactlyItsSeenQuadsInDrawingOrder) {
  Ref<Texture> tex = texture(10, 10, {});
  // Centres of 10 x 10 sprites of one run; the turned one takes the general path.
  struct Placed {
    float x, y, rotation;
    bool queued;
  } placed[] = {
      {-20, 50, 0, false}, {10, 50, 0, true},   {-5, 50, 0, false}, {50, 105, 0, false}, {50, 104, 0, true},
      {-8, 50, 45, false}, {-6, 50, 45, true},  {95, 95, 0, true},  {300, 300, 0, false}, {105, 5, 0, false},
  };
  Ref<SpriteBatch> batch = SpriteBatch::create(tex.get());
  for (const Placed& p : placed) {
    Sprite* sprite = Sprite::create(tex.get());
    sprite->setPosition(p.x, p.y);
    sprite->setRotation(p.rotation);
    batch->addChild(sprite);
  }
  RenderQueue queue;
  queue.setView({0, 0, 100, 100});
  batch->visit(queue, Affine::identity(), true);
  std::vector<float> centres;
  for (size_t q = 0; q < queue.vertexCount() / 4; ++q) {
    const RenderQueue::Vertex* v = queue.vertices() + 4 * q;
    centres.push_back((std::min({v[0].x, v[1].x, v[2].x, v[3].x}) + std::max({v[0].x, v[1].x, v[2].x, v[3].x})) / 2);
  }
  std::vector<float> expected;
  for (const Placed& p : placed)
    if (p.queued) expected.push_back(p.x);
  ASSERT_EQ(centres.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(centres[i], expected[i], 1e-3f) << i;
  EXPECT_EQ(queue.batches().size(), 1u);
}

TEST_F(CullingTest, ABatchedSpriteWithChildrenDrawsThemTillTheyLeave) {
  Ref<Texture> tex = texture(10, 10, {});
  Ref<SpriteBatch> batch = SpriteBatch::create(tex.get());
  Sprite* parent = Sprite::create(tex.get());
  parent->setPosition(50, 50);
  batch->addChild(parent);
  Sprite* child = Sprite::create(tex.get());
  parent->addChild(child);
  EXPECT_EQ(queuedQuads(batch.get()), 2u);
  parent->removeChild(child);
  EXPECT_EQ(queuedQuads(batch.get()), 1u);
}

TEST_F(CullingTest, AScrollViewQueuesOnlyTheContentInsideItsWindow) {
  Director::shared().setWinSize({100, 100});
  Ref<Scene> scene = Scene::create();
  Director::shared().runWithScene(scene.get());
  Ref<Texture> tex = texture(10, 10, {});
  // A 40 x 40 window at (30, 30) over a column of ten sprites 10 points high,
  // 20 apart: sprite i spans 5 + 20 i .. 15 + 20 i up the content, shifted by
  // the offset into the window's 0 .. 40 (the view's 100 x 100 would take more).
  ScrollView* view = ScrollView::create({40, 40});
  view->setPosition(30, 30);
  view->setInnerSize({40, 200});
  scene->addChild(view);
  for (int i = 0; i < 10; ++i) {
    Sprite* sprite = Sprite::create(tex.get());
    sprite->setPosition(20, 10 + 20.0f * i);
    view->getContentNode()->addChild(sprite);
  }
  Director::shared().stepLogic();
  struct Case {
    float offsetY;
    size_t queued;
  } cases[] = {
      {0, 2},     // 5..15 and 25..35
      {-10, 3},   // -5..5, 15..25 and 35..45 reach in
      {-15, 2},   // 10..20 and 30..40; -10..0 only touches the bottom edge
      {-160, 2},  // the column's top two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsetY);
    view->setContentOffset({0, c.offsetY});
    EXPECT_EQ(queuedQuads(scene.get()), c.queued);
  }
}
