/*
 * Draws small scene trees off the render fixture and reads pixels back to check sprites, frames,
 * progress bars, clipping, colour layers and render targets. A test hangs its nodes under the
 * fixture's root, drawRoot() visits that tree into the queue and renders it, and colour probes
 * follow. The window is 100 x 100 points with y pointing up, while texture pixels are listed from
 * the top row down, so expected places flip y. Two tests look at the queue itself, one counting
 * batches and one comparing vertices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/engine/platform/RenderFixture.h"

using namespace stage;
using namespace stage::testing;

namespace {

// Textures are filtered linearly, so a magnified texel's centre may take a few
// levels from its neighbours.
constexpr int kFiltered = 16;

// Six colours that tell the pixels of a small image apart.
Color paletteColor(int i) {
  static const Color kPalette[] = {kRed, kGreen, kBlue, kWhite, kYellow, {255, 0, 255}};
  // The divisor has to match the length of the table. Indices 0 to 5 give distinct colours, 6
  // starts over, and a negative one would read before the table.
  return kPalette[i % 6];
}

// Fixture with a fresh root and queue for each test. The root is held by a Ref, so the tree
// outlives any drain of the release pool.
class SpriteTest : public RenderFixture {
 protected:
  // The base has to be set up first; the window size then makes positions in points read as
  // percentages of the window.
  void SetUp() override {
    RenderFixture::SetUp();
    Director::shared().setWinSize({100, 100});
    root = Node::create();
  }
  // Visits the tree under root and draws it.
  void drawRoot(Color background = kBlack) {
    // Visiting adds to the queue, so without this a second drawRoot() in one test would draw the
    // previous tree again.
    queue.clear();
    root->visit(queue, Affine::identity(), true);
    drawFrame(queue, background);
  }
  // A sprite of texture scaled to fill the 100 x 100 window.
  Sprite* fullWindowSprite(Texture* texture) {
    Sprite* sprite = Sprite::create(texture);
    sprite->setPosition(50, 50);
    // The content size is in points, so a 2 x 2 texture at scale 1 gets a factor of 50. The
    // sprite's centred anchor makes (50, 50) cover the window evenly.
    sprite->setScaleX(100 / sprite->getContentSize().width);
    sprite->setScaleY(100 / sprite->getContentSize().height);
    root->addChild(sprite);
    return sprite;
  }

  Ref<Node> root;
  RenderQueue queue;
};

}  // namespace

TEST_F(SpriteTest, TexturedSpriteSitsByItsCentreInPoints) {
  // The last argument is pixels per point: 4 x 2 pixels at 2 make a sprite of 2 x 1 points. The
  // upper row is red and green, the lower one blue and white.
  Ref<Texture> tex = texture(4, 2, {kRed, kRed, kGreen, kGreen, kBlue, kBlue, kWhite, kWhite}, 2);
  Sprite* sprite = Sprite::create(tex.get());
  EXPECT_EQ(sprite->getContentSize(), Size(2, 1));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  sprite->setPosition(30, 70);
  sprite->setScale(20);  // 40 x 20 points around (30, 70)
  root->addChild(sprite);
  drawRoot();
  // One texel covers 10 x 10 points of the x 10..50, y 60..80 area, so (15, 75) is the centre of
  // the upper-left one. The two black probes lie 5 points past the right and the lower edge.
  EXPECT_TRUE(colorNear(at(15, 75), kRed, kFiltered));
  EXPECT_TRUE(colorNear(at(45, 75), kGreen, kFiltered));
  EXPECT_TRUE(colorNear(at(15, 65), kBlue, kFiltered));
  EXPECT_TRUE(colorNear(at(45, 65), kWhite, kFiltered));
  EXPECT_TRUE(colorNear(at(55, 70), kBlack, kFiltered));
  EXPECT_TRUE(colorNear(at(30, 55), kBlack, kFiltered));
}

TEST_F(SpriteTest, OpacityAndColourCascadeFromParents) {
  Ref<Texture> white = texture(1, 1, {kWhite});
  struct Case {
    bool cascade;
    uint8_t parentOpacity, ownOpacity;
    Color parentColor;
    // What the window shows over black: opacity 128 leaves 128 of white's 255, and 128 under 128
    // leaves 128 * 128 / 255 = 64. The alpha stays 255 because the background is opaque.
    Color expected;
  } cases[] = {
      {true, 128, 255, kWhite, {128, 128, 128, 255}},
      {true, 128, 128, kWhite, {64, 64, 64, 255}},
      {false, 128, 255, kWhite, kWhite},
      {true, 255, 255, {255, 0, 0}, kRed},
      {false, 255, 255, {255, 0, 0}, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.parentOpacity) * 1000 + c.ownOpacity);
    // Drops the previous case's parent, whose sprite would otherwise still be drawn beneath the
    // new one and show through where it is translucent.
    root->removeAllChildren();
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(c.cascade);
    parent->setCascadeColorEnabled(c.cascade);
    parent->setOpacity(c.parentOpacity);
    parent->setColor(c.parentColor);
    root->addChild(parent);
    Sprite* sprite = Sprite::create(white.get());
    sprite->setOpacity(c.ownOpacity);
    sprite->setPosition(50, 50);
    sprite->setScale(100);
    parent->addChild(sprite);
    drawRoot();
    EXPECT_TRUE(colorNear(at(50, 50), c.expected));
  }
}

TEST_F(SpriteTest, AdditiveSpriteAddsToWhatIsBelow) {
  Ref<Texture> red = texture(1, 1, {kRed});
  Ref<Texture> green = texture(1, 1, {kGreen});
  fullWindowSprite(red.get());
  Sprite* glow = Sprite::create(green.get());
  // Green added to the red below gives yellow on the left, while the plain sprite on the right
  // replaces the red. Both cover y 25..75, so the probe at y 95 still sees the red alone.
  glow->setBlendAdditive(true);
  glow->setPosition(25, 50);
  glow->setScale(50);
  root->addChild(glow);
  Sprite* plain = Sprite::create(green.get());
  plain->setPosition(75, 50);
  plain->setScale(50);
  root->addChild(plain);
  drawRoot();
  EXPECT_TRUE(colorNear(at(25, 50), kYellow));
  EXPECT_TRUE(colorNear(at(75, 50), kGreen));
  EXPECT_TRUE(colorNear(at(50, 95), kRed));
}

TEST_F(SpriteTest, RotatedFrameShowsThePictureUpright) {
  // A 2 x 3 picture stored turned clockwise at (1, 1) of a 5 x 4 sheet: the picture's
  // pixel (x, y) lands on the sheet at (1 + (3 - 1 - y), 1 + x).
  const int width = 2, height = 3;
  // Pixels outside the picture stay zero and so transparent, which makes a frame cut from the
  // wrong place show up as missing colours.
  std::vector<uint8_t> sheet(5 * 4 * 4, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color c = paletteColor(y * width + x);
      // Row times sheet width plus column, four bytes a pixel. Picture pixel (0, 0) goes to row 1,
      // column 3: (5 + 3) * 4 = byte 32.
      uint8_t* p = sheet.data() + ((1 + x) * 5 + (1 + height - 1 - y)) * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
  Ref<Texture> tex = Texture::createFromRGBA(sheet.data(), 5, 4, 5 * 4, 1);
  SpriteFrameDef def;
  // The rect keeps the upright size of 2 x 3, although the turned picture takes 3 columns and 2
  // rows of the sheet.
  def.rect = {1, 1, width, height};
  def.rotated = true;
  def.name = "turned.png";
  Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(tex.get(), def));
  EXPECT_EQ(sprite->getContentSize(), Size(width, height));
  EXPECT_EQ(sprite->getImageName(), "turned.png");
  EXPECT_EQ(sprite->debugLabel(), "turned.png");
  sprite->setPosition(50, 50);
  sprite->setScale(20);  // 40 x 60 points: x 30..70, y 20..80
  root->addChild(sprite);
  drawRoot();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      SCOPED_TRACE(y * width + x);
      // Probes the centre of each 20-point pixel, counting rows down from the top edge at 80:
      // pixel (1, 2) is looked for at (60, 30).
      EXPECT_TRUE(colorNear(at(30 + 20 * x + 10, 80 - 20 * y - 10), paletteColor(y * width + x), kFiltered));
    }
}

TEST_F(SpriteTest, TrimmedFrameDrawsAtItsOffsetAndFlipsMirrorIt) {
  Ref<Texture> tex = texture(2, 1, {kRed, kGreen});
  SpriteFrameDef def;
  def.rect = {0, 0, 2, 1};
  // Counted from the centre of the original size to the centre of the trimmed picture, y up: (5,
  // 5) + (2, -1) = (7, 4).
  def.offset = {2, -1};
  def.originalSize = {10, 10};
  Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(tex.get(), def));
  EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
  sprite->setPosition(50, 50);
  sprite->setScale(5);  // content x, y 25..75; the 2 x 1 picture sits at node (6..8, 3.5..4.5)
  root->addChild(sprite);
  // Positions follow from the window corner at 25 and the scale of 5: red's centre at node (6.5,
  // 4) is 25 + 32.5 = 57.5 across and 25 + 20 = 45 up. Flipping x mirrors it about 5 to 3.5, which
  // gives 42.5.
  struct Case {
    bool flipX, flipY;
    Vec2 redAt, greenAt;
  } cases[] = {
      {false, false, {57.5f, 45}, {62.5f, 45}},
      {true, false, {42.5f, 45}, {37.5f, 45}},  // offset x mirrored, colours swapped
      {false, true, {57.5f, 55}, {62.5f, 55}},  // offset y mirrored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flipX * 2 + c.flipY);
    sprite->setFlipX(c.flipX);
    sprite->setFlipY(c.flipY);
    drawRoot();
    EXPECT_TRUE(colorNear(at(c.redAt.x, c.redAt.y), kRed));
    EXPECT_TRUE(colorNear(at(c.greenAt.x, c.greenAt.y), kGreen));
    // The middle of the original size lies in the trimmed border in all three cases, so nothing
    // may be drawn there.
    EXPECT_TRUE(colorNear(at(50, 50), kBlack));
  }
}

TEST_F(SpriteTest, FlipsMirrorAnUntrimmedPicture) {
  Ref<Texture> tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
  Sprite* sprite = fullWindowSprite(tex.get());
  // Two opposite corners are enough, as the four flip combinations give four different pairs.
  struct Case {
    bool flipX, flipY;
    Color upperLeft, lowerRight;
  } cases[] = {{false, false, kRed, kWhite}, {true, false, kGreen, kBlue}, {false, true, kBlue, kGreen},
               {true, true, kWhite, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flipX * 2 + c.flipY);
    sprite->setFlipX(c.flipX);
    sprite->setFlipY(c.flipY);
    drawRoot();
    EXPECT_TRUE(colorNear(at(25, 75), c.upperLeft, kFiltered));
    EXPECT_TRUE(colorNear(at(75, 25), c.lowerRight, kFiltered));
  }
}

TEST_F(SpriteTest, NodeRotationTurnsThePictureClockwise) {
  Ref<Texture> tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
  Sprite* sprite = fullWindowSprite(tex.get());
  // Clockwise by 90, the lower-left blue moves to the upper left and the upper-left red to the
  // upper right. The picture is square and turns about its centre, so it still fills the window.
  struct Case {
    float degrees;
    Color upperLeft, upperRight;
  } cases[] = {{90, kBlue, kRed}, {180, kWhite, kBlue}, {-90, kGreen, kWhite}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    sprite->setRotation(c.degrees);
    drawRoot();
    EXPECT_TRUE(colorNear(at(25, 75), c.upperLeft, kFiltered));
    EXPECT_TRUE(colorNear(at(75, 75), c.upperRight, kFiltered));
  }
  sprite->setRotation(45);  // a diamond: the window's corners stay empty
  sprite->setScale(50);
  drawRoot();
  // The turned square reaches about 70.7 points from the centre along the axes. This corner probe
  // is 47 + 47 = 94 away by the sum of its distances, so it lies outside.
  EXPECT_TRUE(colorNear(at(3, 3), kBlack));
  EXPECT_TRUE(colorNear(at(97, 97), kBlack));
  // The wide tolerance makes this check stricter: the colour must differ from black by more than
  // 40 to count as drawn.
  EXPECT_FALSE(colorNear(at(50, 70), kBlack, 40));
}

TEST_F(SpriteTest, TextureRectsAndFramesAgree) {
  Ref<Texture> tex = texture(4, 4, {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen});
  tex->setName("tex.png");
  // Texture rects count y from the top, unlike positions in the scene, so y 0 selects the upper
  // rows.
  Sprite* sprite = Sprite::create(tex.get(), {2, 0, 2, 2});  // the green top-right square
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
  EXPECT_EQ(sprite->getImageName(), "tex.png");
  SpriteFrame* frame = sprite->getSpriteFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getRect(), Rect(2, 0, 2, 2));
  EXPECT_TRUE(sprite->isFrameDisplayed(frame));
  // The last argument is the original size, and the content size follows it instead of the 2 x 2
  // rect. The call also gives the sprite a different frame, so the one fetched earlier no longer
  // counts as displayed.
  sprite->setTextureRect({0, 0, 2, 2}, false, {6, 6});
  EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
  EXPECT_FALSE(sprite->isFrameDisplayed(frame));
  EXPECT_EQ(sprite->getSpriteFrame()->getOriginalSize(), Size(6, 6));

  sprite->setTextureRect({2, 0, 2, 2});
  sprite->setPosition(50, 50);
  sprite->setScale(50);
  root->addChild(sprite);
  drawRoot();
  EXPECT_TRUE(colorNear(at(50, 50), kGreen));

  // Three calls without a frame or texture add one error apiece. The sprite is still created and
  // can join the tree, whereas the frame comes back null.
  int errors = Log::errorCount();
  Sprite* empty = Sprite::createWithSpriteFrame(nullptr);
  empty->setSpriteFrame(nullptr);
  EXPECT_EQ(SpriteFrame::create(nullptr, Rect{0, 0, 1, 1}), nullptr);
  EXPECT_EQ(Log::errorCount(), errors + 3);
  root->addChild(empty);  // draws nothing and does not crash
  drawRoot();
  EXPECT_EQ(empty->getSpriteFrame(), nullptr);
}

TEST_F(SpriteTest, ProgressBarShowsItsPercentage) {
  // No pixels are given, and the probes below expect this texture to show as white.
  Ref<Texture> white = texture(2, 2, {});
  Sprite* sprite = Sprite::create(white.get());
  ProgressBar* bar = ProgressBar::create(sprite);
  EXPECT_EQ(bar->getContentSize(), Size(2, 2));
  bar->setPosition(50, 50);
  bar->setScale(50);
  root->addChild(bar);
  using T = ProgressBar::Type;
  // For a bar, midpoint is the place it grows from and rate says which axes follow the percentage.
  // From the middle with both axes at 50 percent it covers 25..75 each way, so (30, 30) is shown
  // and (10, 50) hidden. The radial type sweeps clockwise from the top: 25 percent about the
  // centre fills the upper-right quarter.
  struct Case {
    const char* name;
    T type;
    Vec2 midpoint, rate;
    bool reverse;
    float percent;
    std::vector<Vec2> shown, hidden;
  } cases[] = {
      {"bar from the left", T::Bar, {0, 1}, {1, 0}, false, 50, {{25, 50}, {25, 95}, {25, 5}}, {{75, 50}}},
      {"bar from the right", T::Bar, {1, 0}, {1, 0}, false, 50, {{75, 50}}, {{25, 50}}},
      {"bar from the bottom", T::Bar, {0, 0}, {0, 1}, false, 50, {{50, 25}}, {{50, 75}}},
      {"bar from the middle", T::Bar, {0.5f, 0.5f}, {1, 1}, false, 50, {{50, 50}, {30, 30}}, {{10, 50}, {50, 90}}},
      {"bar empty", T::Bar, {0, 0}, {1, 0}, false, 0, {}, {{50, 50}}},
      {"radial half", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 50, {{75, 50}, {75, 90}, {75, 10}}, {{25, 50}}},
      {"radial half reversed", T::Radial, {0.5f, 0.5f}, {1, 1}, true, 50, {{25, 50}, {25, 90}}, {{75, 50}}},
      {"radial quarter", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 25, {{75, 75}}, {{75, 25}, {25, 75}, {25, 25}}},
      {"radial three quarters", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 75, {{75, 75}, {25, 25}}, {{25, 75}}},
      {"radial from a corner", T::Radial, {0, 0}, {1, 1}, false, 12.5f, {{10, 80}}, {{80, 10}, {80, 80}}},
      {"radial full", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 100, {{5, 5}, {95, 95}}, {}},
      {"radial empty", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 0, {}, {{75, 75}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One bar serves all cases, so each property is set every time; a leftover reverse or midpoint
    // would spoil the next case.
    bar->setType(c.type);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setReverseDirection(c.reverse);
    bar->setPercentage(c.percent);
    drawRoot();
    for (Vec2 p : c.shown) EXPECT_TRUE(colorNear(at(p.x, p.y), kWhite)) << p.x << "," << p.y;
    for (Vec2 p : c.hidden) EXPECT_TRUE(colorNear(at(p.x, p.y), kBlack)) << p.x << "," << p.y;
  }
  // Percentages outside 0..100 are clamped when set, as reading them back shows.
  bar->setPercentage(150);
  EXPECT_EQ(bar->getPercentage(), 100);
  bar->setPercentage(-5);
  EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(SpriteTest, ClippingNodeLimitsItsChildren) {
  Ref<Texture> red = texture(1, 1, {kRed});
  ClippingNode* clip = ClippingNode::create({40, 30});
  clip->setPosition(20, 10);
  root->addChild(clip);
  Sprite* sprite = Sprite::create(red.get());
  sprite->setPosition(20, 50);
  sprite->setScale(100);  // covers the window
  clip->addChild(sprite);
  drawRoot();
  // The clip covers x 20..60, y 10..40. All four probes lie on the sprite, so black to the left,
  // above and to the right can come from the clipping alone.
  EXPECT_TRUE(colorNear(at(40, 25), kRed));
  EXPECT_TRUE(colorNear(at(10, 25), kBlack));
  EXPECT_TRUE(colorNear(at(40, 45), kBlack));
  EXPECT_TRUE(colorNear(at(70, 25), kBlack));
  clip->setClippingEnabled(false);
  drawRoot();
  EXPECT_TRUE(colorNear(at(10, 80), kRed));
}

TEST_F(SpriteTest, InterleavedTexturesMakeOneBatchPerRun) {
  Ref<Texture> a = texture(1, 1, {kRed});
  Ref<Texture> b = texture(1, 1, {kGreen});
  SpriteBatch* batch = SpriteBatch::create(a.get());
  root->addChild(batch);
  // A batch lasts as long as neighbours in drawing order share a texture, so z-orders of -1, 3 for
  // a and 1, 2 for b give a, b b, a: three.
  struct Case {
    int zA[2], zB[2];
    size_t batches;
  } cases[] = {
      {{0, 2}, {1, 3}, 4},  // a b a b
      {{0, 1}, {2, 3}, 2},  // a a b b
      {{-1, 3}, {1, 2}, 3},  // a b b a
  };
  Sprite* spritesA[2] = {Sprite::create(a.get()), Sprite::create(a.get())};
  Sprite* spritesB[2] = {Sprite::create(b.get()), Sprite::create(b.get())};
  for (int i = 0; i < 2; ++i) {
    // The batch was created with texture a, yet it takes sprites of b as well. No two z-orders are
    // equal within a case, so this adding order does not matter.
    batch->addChild(spritesA[i]);
    batch->addChild(spritesB[i]);
  }
  for (const Case& c : cases) {
    for (int i = 0; i < 2; ++i) {
      spritesA[i]->setZOrder(c.zA[i]);
      spritesB[i]->setZOrder(c.zB[i]);
    }
    drawRoot();
    EXPECT_EQ(queue.batches().size(), c.batches);
    // Ties the queue to the renderer: a batch must cost one draw call.
    EXPECT_EQ(renderer->lastDrawCalls(), c.batches);
  }
  // A hidden sprite leaves no empty batch behind: b a b.
  spritesA[0]->setVisible(false);
  // Back to a b a b, now with the first a hidden. Three sprites of four vertices remain, hence the
  // 12 below.
  for (int i = 0; i < 2; ++i) {
    spritesA[i]->setZOrder(cases[0].zA[i]);
    spritesB[i]->setZOrder(cases[0].zB[i]);
  }
  drawRoot();
  EXPECT_EQ(queue.batches().size(), 3u);
  EXPECT_EQ(queue.vertexCount(), 12u);
}

TEST_F(SpriteTest, BatchWalkMakesTheSameVerticesAsTheGeneralWalk) {
  Ref<Texture> tex = texture(4, 4, {});
  // The first four cases leave everything unrotated and vary anchor, scale, sign and flip. The
  // fifth turns the sprite and the sixth its parent.
  struct Case {
    Vec2 position, anchor, scale;
    float rotation, parentRotation;
    bool ignoreAnchor, flipX;
    uint8_t opacity;
  } cases[] = {
      {{10, 20}, {0.5f, 0.5f}, {1, 1}, 0, 0, false, false, 255},
      {{33, 7}, {0, 1}, {2, -3}, 0, 0, false, true, 100},
      {{12, 9}, {0.5f, 0.5f}, {2, 0.5f}, 0, 0, false, false, 255},
      {{5, 5}, {0.25f, 0.75f}, {1.5f, 1}, 0, 0, true, false, 255},
      {{40, 30}, {0.5f, 0.5f}, {1, 2}, 30, 0, false, false, 255},
      {{40, 30}, {0.5f, 0.5f}, {1, 1}, 0, 45, false, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position.x);
    RenderQueue queues[2];
    // Builds the same tree twice, with a plain node as parent in round 0 and a sprite batch in
    // round 1, so a difference between the queues comes from the parent's type.
    for (int batched = 0; batched < 2; ++batched) {
      Ref<Node> top = Node::create();
      Node* parent = batched ? SpriteBatch::create(tex.get()) : Node::create();
      parent->setPosition(3, 4);
      parent->setScale(1.5f);
      parent->setRotation(c.parentRotation);
      parent->setOpacity(128);
      top->addChild(parent);
      // An inner part of the 4 x 4 texture, so that swapped or full-texture coordinates would not
      // pass by chance.
      Sprite* sprite = Sprite::create(tex.get(), {1, 1, 2, 3});
      sprite->setPosition(c.position);
      sprite->setAnchorPoint(c.anchor);
      sprite->setScaleX(c.scale.x);
      sprite->setScaleY(c.scale.y);
      sprite->setRotation(c.rotation);
      sprite->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
      sprite->setFlipX(c.flipX);
      sprite->setOpacity(c.opacity);
      // Three unequal channels, so that a mix-up in their order or in how opacity is applied shows
      // in the packed vertex colour.
      sprite->setColor({200, 100, 50});
      parent->addChild(sprite);
      top->visit(queues[batched], Affine::identity(), true);
    }
    // Stops the test on a wrong count, because the loop below reads four vertices from both
    // queues.
    ASSERT_EQ(queues[0].vertexCount(), 4u);
    ASSERT_EQ(queues[1].vertexCount(), 4u);
    for (int i = 0; i < 4; ++i) {
      const RenderQueue::Vertex &general = queues[0].vertices()[i], &batched = queues[1].vertices()[i];
      // The two walks may round positions differently, so these get a tolerance; colours and
      // texture coordinates must match exactly. Corners are compared by index, so their order has
      // to agree too.
      EXPECT_NEAR(general.x, batched.x, 1e-3f);
      EXPECT_NEAR(general.y, batched.y, 1e-3f);
      EXPECT_EQ(general.color, batched.color);
      EXPECT_EQ(general.u, batched.u);
      EXPECT_EQ(general.v, batched.v);
    }
  }
}

TEST_F(SpriteTest, SubclassesAndReusedSlotsLiveAndDieCleanly) {
  // A subclass is larger than a sprite, so it takes the heap instead of a slab slot.
  struct Bigger : Sprite {
    double extra[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  };
  Ref<Texture> tex = texture(1, 1, {kRed});
  // The sprites of a round are released at its end, so the later rounds allocate again after 600
  // objects of both sizes have been freed.
  for (int round = 0; round < 3; ++round) {
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 600; ++i) {
      // One in three is a plain sprite: 200 of them mixed with 400 of the larger kind, so both
      // ways of allocating alternate.
      Sprite* sprite = i % 3 ? static_cast<Sprite*>(new Bigger) : new Sprite;
      sprite->setTexture(tex.get());
      // new starts the count at one; adopt() takes over that reference without adding another, so
      // clearing the vector destroys the sprite.
      sprites.push_back(Ref<Sprite>::adopt(sprite));
    }
    // Checked after all 600 exist, so two objects sharing memory could show up as a wrong texture.
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->getTexture(), tex.get());
  }
}

TEST_F(SpriteTest, ColorLayerFillsTheWindowWithItsColourAndAlpha) {
  // The colour's alpha becomes the node's opacity, so over black the red comes out as 128. Without
  // a size the layer takes the window's.
  ColorLayer* layer = ColorLayer::create({255, 0, 0, 128});
  EXPECT_EQ(layer->getContentSize(), Size(100, 100));
  EXPECT_EQ(layer->getOpacity(), 128);
  root->addChild(layer);
  ColorLayer* small = ColorLayer::create(kBlue, 20, 10);
  // Placed by its lower-left corner, it covers x 70..90, y 80..90; the probe at (80, 75) just
  // below still sees the large layer.
  small->setPosition(70, 80);
  root->addChild(small);
  drawRoot();
  EXPECT_TRUE(colorNear(at(10, 10), {128, 0, 0, 255}));
  EXPECT_TRUE(colorNear(at(80, 85), kBlue));
  EXPECT_TRUE(colorNear(at(80, 75), {128, 0, 0, 255}));
}

TEST_F(SpriteTest, RenderTargetCapturesANodeSavesItAndShowsIt) {
  Ref<Texture> tex = texture(2, 1, {kRed, kGreen});
  Sprite* sprite = Sprite::create(tex.get());
  sprite->setPosition(50, 75);
  sprite->setScale(50);  // the top half of the window: red left, green right
  Ref<RenderTarget> target = RenderTarget::create();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->getContentSize(), Size(100, 100));
  // The sprite has no parent here: the target draws it directly over the given background, in the
  // same coordinates as the window.
  ASSERT_TRUE(target->renderNode(sprite, kBlue));
  Image picture = target->readPixels();
  // Image rows count from the top, so y 25 is in the upper half with the sprite, and y 75 shows
  // the blue background.
  EXPECT_TRUE(colorNear(picture.at(25, 25), kRed));
  EXPECT_TRUE(colorNear(picture.at(75, 25), kGreen));
  EXPECT_TRUE(colorNear(picture.at(50, 75), kBlue));

  // The process id keeps test runs at the same time from writing to one file.
  std::string path =
      (std::filesystem::temp_directory_path() / ("target-" + std::to_string(getpid()) + ".png")).string();
  // Has to stop the test on failure, since file_size() throws when the file does not exist.
  ASSERT_TRUE(target->saveToFile(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);

  target->setScale(0.5f);  // shown as a node at half size in the lower-left quarter
  root->addChild(target.get());
  drawRoot(kBlack);
  // At half size the picture fills x and y 0..50, upright: red and green in y 25..50, blue below.
  // The probe at (75, 75) lies outside it.
  EXPECT_TRUE(colorNear(at(12, 37), kRed));
  EXPECT_TRUE(colorNear(at(37, 37), kGreen));
  EXPECT_TRUE(colorNear(at(25, 12), kBlue));
  EXPECT_TRUE(colorNear(at(75, 75), kBlack));

  int errors = Log::errorCount();
  EXPECT_FALSE(target->renderNode(nullptr));
  EXPECT_EQ(Log::errorCount(), errors + 1);
}
