/*
 * Draws through the whole path: a test fills a RenderQueue, drawFrame() clears, renders and keeps
 * the pixels in frame, and at() looks one up by design point, y up. The fixture makes a fresh 100
 * x 100 software renderer for each test, so one point is one pixel unless a test changes the
 * output or design size. Textures need a live renderer, so they are made after any useOutput()
 * call. Log::errorCount() is a running total, so refused input is checked as a rise in it.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/platform/RenderFixture.h"

using namespace stage;
using namespace stage::testing;

namespace {

// An axis-aligned quad over r with the whole texture (or a solid colour).
void addRect(RenderQueue& queue, const Texture* texture, Rect r, Color color = kWhite,
             BlendMode blend = BlendMode::Alpha) {
  queue.addRect(texture, blend, Affine::identity(), r, color);
}

class RendererTest : public RenderFixture {
 protected:
  // A 2 x 2 picture of red, green / blue, bottomRight drawn over 100 x 100: its
  // top row at the top (high y).
  void expectQuarters(Color bottomRight) {
    EXPECT_TRUE(colorNear(at(20, 80), kRed));
    EXPECT_TRUE(colorNear(at(80, 80), kGreen));
    EXPECT_TRUE(colorNear(at(20, 20), kBlue));
    EXPECT_TRUE(colorNear(at(80, 20), bottomRight));
  }
};

}  // namespace

// Alpha 128 green over red keeps 255 * 127 / 255 = 127 of the red and adds 128 green; over black
// only the 128 green shows. Additive green leaves the red beneath it untouched, so the two sum to
// yellow.
TEST_F(RendererTest, SolidQuadsBlendAlphaAndAdditively) {
  RenderQueue queue;
  addRect(queue, nullptr, {0, 0, 50, 100}, kRed);
  addRect(queue, nullptr, {0, 50, 100, 50}, {0, 255, 0, 128});        // half green over red and black
  addRect(queue, nullptr, {0, 0, 25, 25}, kGreen, BlendMode::Additive);  // red + green
  drawFrame(queue);
  EXPECT_TRUE(colorNear(at(30, 20), kRed));
  EXPECT_TRUE(colorNear(at(75, 20), kBlack));
  EXPECT_TRUE(colorNear(at(30, 80), {127, 128, 0, 255}));
  EXPECT_TRUE(colorNear(at(75, 80), {0, 128, 0, 255}));
  EXPECT_TRUE(colorNear(at(10, 10), kYellow));
}

TEST_F(RendererTest, TexturedQuadShowsTheImageUprightAndTinted) {
  Ref<Texture> tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
  RenderQueue queue;
  addRect(queue, tex.get(), {0, 0, 100, 100});
  drawFrame(queue);
  expectQuarters(kWhite);

  queue.clear();
  addRect(queue, tex.get(), {0, 0, 100, 100}, {255, 0, 0, 255});  // vertex colour multiplies
  drawFrame(queue);
  EXPECT_TRUE(colorNear(at(80, 20), kRed));
  EXPECT_TRUE(colorNear(at(80, 80), kBlack));
}

// Pixels premultiplied ahead (as a decode on helper threads makes them) draw as
// their straight source does; pixels that do not fill their size are refused.
TEST_F(RendererTest, PremultipliedPixelsAreTakenOverAndDrawAsTheirSource) {
  ASSERT_TRUE(renderer->keepsPremultipliedPixels());
  // The last pixel alone is translucent, which is enough to make the whole picture not opaque. Its
  // 255 * 128 / 255 = 128 = 0x80 is the same in all four channels, so the expected word does not
  // depend on their order.
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  PremultipliedPixels pixels = PremultipliedPixels::fromRgba(rgba, 2, 2, 8);
  EXPECT_FALSE(pixels.opaque);
  EXPECT_EQ(pixels.words[3], 0x80808080u) << "white at half alpha, rounded to nearest";
  Ref<Texture> tex = Texture::createPremultiplied(std::move(pixels), 2);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->getContentSize(), Size(1, 1));
  RenderQueue queue;
  addRect(queue, tex.get(), {0, 0, 100, 100});
  drawFrame(queue);
  expectQuarters({128, 128, 128, 255});

  int errors = Log::errorCount();
  // The first set was moved into its texture, so a new one is built and left with three words for
  // four pixels.
  PremultipliedPixels tooFew = PremultipliedPixels::fromRgba(rgba, 2, 2, 8);
  tooFew.words.pop_back();
  EXPECT_EQ(Texture::createPremultiplied(std::move(tooFew)), nullptr);
  EXPECT_EQ(Log::errorCount(), errors + 1);
}

// A clip applies to the quads added while it is on the stack, and a nested one can only shrink the
// area. Each pop brings back the clip before it, so the green quad is bounded by 20..80 again and
// the blue one by nothing.
TEST_F(RendererTest, ClipRectanglesNestAndPop) {
  RenderQueue queue;
  queue.pushClip({20, 20, 60, 60});
  queue.pushClip({50, 0, 100, 100});  // intersected: x 50..80, y 20..80
  addRect(queue, nullptr, {0, 0, 100, 100}, kRed);
  queue.popClip();
  addRect(queue, nullptr, {0, 0, 30, 30}, kGreen);  // clipped to 20..30
  queue.popClip();
  queue.popClip();  // one pop too many is ignored
  addRect(queue, nullptr, {90, 90, 10, 10}, kBlue);
  drawFrame(queue);
  EXPECT_TRUE(colorNear(at(60, 50), kRed));
  EXPECT_TRUE(colorNear(at(40, 50), kBlack));
  EXPECT_TRUE(colorNear(at(60, 85), kBlack));
  EXPECT_TRUE(colorNear(at(25, 25), kGreen));
  EXPECT_TRUE(colorNear(at(10, 10), kBlack));
  EXPECT_TRUE(colorNear(at(95, 95), kBlue));
  // All three quads are solid and alpha blended; only their different clips keep them from sharing
  // a batch.
  EXPECT_EQ(queue.batches().size(), 3u);

  // Textured and additive quads clip the same way (a sprite in a scroll view).
  Ref<Texture> tex = texture(8, 8, {});
  // The empty colour list gave an all-white texture, so the tint draws plain red. The clip covers
  // 10..40 both ways: x 35 gets red plus additive green, while x 45 lies inside both quads but
  // past the clip.
  queue.clear();
  queue.pushClip({10, 10, 30, 30});
  addRect(queue, tex.get(), {0, 0, 100, 100}, kRed);
  addRect(queue, nullptr, {30, 0, 70, 100}, kGreen, BlendMode::Additive);
  queue.popClip();
  drawFrame(queue);
  EXPECT_TRUE(colorNear(at(15, 15), kRed));
  EXPECT_TRUE(colorNear(at(35, 35), kYellow));
  EXPECT_TRUE(colorNear(at(45, 35), kBlack));
  EXPECT_TRUE(colorNear(at(5, 15), kBlack));
}

// The scale is the smaller of the two side ratios and the rest is split evenly: 200 x 100 gives
// min(2, 1) = 1 with bars of (200 - 100) / 2 = 50, and 300 x 300 gives 3 with no bars.
TEST_F(RendererTest, ShowAllMapsTheDesignOntoOtherOutputsWithoutStretching) {
  struct Case {
    int width, height;
    Rect viewport;
  } cases[] = {
      {200, 100, {50, 0, 100, 100}},   // wider: bars left and right
      {100, 300, {0, 100, 100, 100}},  // taller: bars above and below
      {300, 300, {0, 0, 300, 300}},    // same ratio: scaled up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    useOutput(c.width, c.height);
    renderer->setDesignSize({100, 100});
    EXPECT_EQ(renderer->getViewport(), c.viewport);
    RenderQueue queue;
    addRect(queue, nullptr, {-50, -50, 200, 200}, kRed);  // overflows the design rectangle
    // The quad passes every design edge by 50 points and the background is blue, so the black
    // checks below show both that drawing is cut at the viewport and that the clear colour does
    // not fill the bars.
    drawFrame(queue, kBlue);
    Rect vp = c.viewport;
    EXPECT_TRUE(colorNear(frame.at(int(vp.midX()), int(vp.midY())), kRed));
    EXPECT_TRUE(colorNear(frame.at(int(vp.minX()) + 1, int(vp.maxY()) - 1), kRed));
    if (vp.minX() > 0) {
      EXPECT_TRUE(colorNear(frame.at(int(vp.minX()) - 1, c.height / 2), kBlack));
    }
    if (vp.minY() > 0) {
      EXPECT_TRUE(colorNear(frame.at(c.width / 2, int(vp.maxY()) + 1), kBlack));
    }
    // Output pixel (y down) back to the design point (y up).
    Vec2 corner = renderer->pointFromOutputPixel({vp.minX(), vp.maxY()});
    EXPECT_TRUE(corner.nearlyEquals({0, 0}));
  }
}

// A quad joins the last batch only if texture, blend mode and clip all match it. An equal state
// further back does not help, so abab costs four batches, and in aaca the clipped quad splits the
// run into 2 + 1 + 1 quads.
TEST_F(RendererTest, BatchesFollowTextureBlendAndClipChanges) {
  Ref<Texture> a = texture(1, 1, {kRed});
  Ref<Texture> b = texture(1, 1, {kGreen});
  struct Case {
    const char* order;  // a, b: textures; s: solid; + additive a; c: a inside a clip
    size_t batches;
  } cases[] = {
      {"aaaa", 1}, {"abab", 4}, {"aabb", 2}, {"aa+a", 3}, {"aaca", 3}, {"assa", 3}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    RenderQueue queue;
    for (const char* p = c.order; *p; ++p) {
      if (*p == 'c') queue.pushClip({0, 0, 50, 50});
      const Texture* tex = *p == 'b' ? b.get() : *p == 's' ? nullptr : a.get();
      addRect(queue, tex, {0, 0, 10, 10}, kWhite, *p == '+' ? BlendMode::Additive : BlendMode::Alpha);
      if (*p == 'c') queue.popClip();
    }
    EXPECT_EQ(queue.batches().size(), c.batches);
    size_t indices = 0;
    for (const auto& batch : queue.batches()) indices += batch.indexCount;
    EXPECT_EQ(indices, queue.indexCount());
    EXPECT_EQ(queue.vertexCount(), 4 * std::string(c.order).size());
    drawFrame(queue);
    EXPECT_EQ(renderer->lastDrawCalls(), c.batches);
  }
}

// clear() has to empty the queue but keep its storage: a second fill of the same size must land at
// the same address.
TEST_F(RendererTest, QueueReusesItsArraysAndRejectsBadTriangles) {
  RenderQueue queue;
  for (int i = 0; i < 5000; ++i) addRect(queue, nullptr, {0, 0, 1, 1});
  const RenderQueue::Vertex* before = queue.vertices();
  queue.clear();
  EXPECT_EQ(queue.vertexCount(), 0u);
  EXPECT_TRUE(queue.batches().empty());
  for (int i = 0; i < 5000; ++i) addRect(queue, nullptr, {0, 0, 1, 1});
  EXPECT_EQ(queue.vertices(), before);

  int errors = Log::errorCount();
  RenderQueue::Vertex tri[3] = {{0, 0, kRed, 0, 0}, {10, 0, kRed, 0, 0}, {0, 10, kRed, 0, 0}};
  // Three vertices allow indices 0 to 2, so 3 is out of range. The call is refused as a whole and
  // leaves no vertices behind: the count stays at 5000 * 4 = 20000.
  uint32_t bad[3] = {0, 1, 3};
  queue.addTriangles(nullptr, BlendMode::Alpha, tri, 3, bad, 3);
  EXPECT_EQ(Log::errorCount(), errors + 1);
  EXPECT_EQ(queue.vertexCount(), 20000u);
}

TEST_F(RendererTest, TrianglesDrawWithIndicesRelativeToTheirVertices) {
  RenderQueue queue;
  addRect(queue, nullptr, {0, 0, 10, 10}, kBlue);
  RenderQueue::Vertex tri[3] = {{20, 20, kRed, 0, 0}, {90, 20, kRed, 0, 0}, {20, 90, kRed, 0, 0}};
  // The quad already holds vertices 0 to 3, so these indices have to mean 4, 5 and 6; taken as
  // they stand they would pick corners of the blue quad. The long side runs along x + y = 110,
  // which puts (30, 30) inside and (80, 80) outside.
  uint32_t idx[3] = {0, 1, 2};
  queue.addTriangles(nullptr, BlendMode::Alpha, tri, 3, idx, 3);
  drawFrame(queue);
  EXPECT_TRUE(colorNear(at(5, 5), kBlue));
  EXPECT_TRUE(colorNear(at(30, 30), kRed));
  EXPECT_TRUE(colorNear(at(80, 80), kBlack));
}

TEST_F(RendererTest, TextureSizesCopiesAndErrors) {
  Ref<Texture> tex = texture(4, 2, {kRed, kGreen, kBlue, {10, 20, 30, 40}}, 2);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->getPixelsWide(), 4);
  EXPECT_EQ(tex->getContentSize(), Size(2, 1));

  Ref<Texture> grey = tex->greyscaleCopy();
  ASSERT_TRUE(grey);
  Image g = grey->readPixels();
  // The greys fit the weights 0.299, 0.587 and 0.114: 255 * 0.299 is 76, and (10, 20, 30) gives
  // 2.99 + 11.74 + 3.42 = 18. Alpha 40 is carried over as it is.
  EXPECT_TRUE(colorNear(g.at(0, 0), {76, 76, 76, 255}, 1));
  EXPECT_TRUE(colorNear(g.at(1, 0), {150, 150, 150, 255}, 1));
  EXPECT_TRUE(colorNear(g.at(2, 0), {29, 29, 29, 255}, 1));
  EXPECT_TRUE(colorNear(g.at(3, 0), {18, 18, 18, 40}, 1));
  EXPECT_EQ(grey->getContentSize(), tex->getContentSize());

  // Rows pitch bytes apart: the padding is skipped.
  uint8_t padded[2 * 12] = {1, 2, 3, 4, 5, 6, 7, 8, 99, 99, 99, 99, 9, 10, 11, 12, 13, 14, 15, 16, 99, 99, 99, 99};
  Ref<Texture> pitched = Texture::createFromRGBA(padded, 2, 2, 12, 1);
  ASSERT_TRUE(pitched);
  // Row 1 starts at byte 12, after the 99s. The match is exact although alpha is only 12:
  // premultiplied, the 9 would be 9 * 12 / 255 = 0.4 and lost in rounding.
  EXPECT_EQ(pitched->readPixels().at(0, 1), Color(9, 10, 11, 12));

  // Five refusals, one error each: null pixels, zero width, a pitch of 4 where two pixels need 8
  // bytes, zero pixels per point, and no live renderer.
  int errors = Log::errorCount();
  EXPECT_EQ(Texture::createFromRGBA(nullptr, 2, 2, 8, 1), nullptr);
  EXPECT_EQ(Texture::createFromRGBA(padded, 0, 2, 8, 1), nullptr);
  EXPECT_EQ(Texture::createFromRGBA(padded, 2, 2, 4, 1), nullptr);
  EXPECT_EQ(Texture::createFromRGBA(padded, 2, 2, 8, 0), nullptr);
  renderer.reset();
  EXPECT_EQ(Texture::createFromRGBA(padded, 2, 2, 8, 1), nullptr);
  EXPECT_EQ(Log::errorCount(), errors + 5);
  // A texture that outlived its renderer keeps its sizes and draws nothing.
  EXPECT_EQ(tex->nativeHandle(), nullptr);
  EXPECT_EQ(tex->getPixelsHigh(), 2);
}

TEST_F(RendererTest, RenderTargetsTakeDrawingAndCanBeDrawn) {
  // Design and target are both 50 x 50, so a point is one pixel in the target but two in the 100 x
  // 100 output.
  renderer->setDesignSize({50, 50});
  Ref<Texture> target = Texture::createTarget(50, 50);
  ASSERT_TRUE(target);
  ASSERT_TRUE(renderer->beginTarget(target.get()));
  EXPECT_FALSE(renderer->beginTarget(target.get()));
  renderer->clear({0, 0, 0, 0});
  RenderQueue queue;
  addRect(queue, nullptr, {0, 25, 50, 25}, kRed);  // upper half
  renderer->render(queue);
  // While the target is open, readPixels() reads the target and not the output. Image rows run
  // down, so row 10 lies in the upper half.
  Image inside = renderer->readPixels();
  renderer->endTarget();
  EXPECT_TRUE(colorNear(inside.at(25, 10), kRed));
  EXPECT_TRUE(colorNear(inside.at(25, 40), {0, 0, 0, 0}));
  EXPECT_TRUE(colorNear(target->readPixels().at(25, 10), kRed));

  queue.clear();
  addRect(queue, target.get(), {0, 0, 50, 50});
  drawFrame(queue, kBlue);
  EXPECT_TRUE(colorNear(at(25, 40), kRed));
  EXPECT_TRUE(colorNear(at(25, 10), kBlue));

  Ref<Texture> plain = texture(1, 1, {kRed});
  EXPECT_FALSE(renderer->beginTarget(plain.get()));
}

TEST_F(RendererTest, SavedImagesReloadWithTheirPixels) {
  RenderQueue queue;
  addRect(queue, nullptr, {0, 0, 50, 50}, kRed);
  addRect(queue, nullptr, {50, 50, 50, 50}, {0, 255, 0, 255});
  drawFrame(queue, kBlue);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* name;
    int tolerance;
  } cases[] = {{"shot.png", 0}, {"shot.PNG", 0}, {"shot.jpg", 8}, {"shot.jpeg", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = (dir / c.name).string();
    ASSERT_TRUE(renderer->saveImage(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, frame.width());
    // Samples at 5, 15, ... 95 keep about 5 pixels away from the colour edges at 50, where JPEG
    // smears; PNG has to match exactly everywhere.
    for (int y = 5; y < rgba->h; y += 10)
      for (int x = 5; x < rgba->w; x += 10) {
        // Rows are found by pitch because a surface may pad them; RGBA32 means the bytes r, g, b,
        // a in memory order.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        EXPECT_TRUE(colorNear({p[0], p[1], p[2], p[3]}, frame.at(x, y), c.tolerance));
      }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
  }
  int errors = Log::errorCount();
  EXPECT_FALSE(renderer->saveImage((dir / "shot.bmp").string()));
  EXPECT_FALSE(renderer->saveImage((dir / "no-such-dir" / "shot.png").string()));
  EXPECT_FALSE(Image().save((dir / "empty.png").string()));
  EXPECT_EQ(Log::errorCount(), errors + 3);
  std::filesystem::remove_all(dir);
}

// Two pictures that meet at a fractional pixel (tiles of a plane, parts of a
// skin) cover every pixel between them, wherever the edge falls.
TEST_F(RendererTest, QuadsSharingAnEdgeLeaveNoGapBetweenThem) {
  Ref<Texture> tex = texture(1, 1, {kWhite});
  for (float start = 0; start < 1; start += 0.05f) {
    RenderQueue queue;
    addRect(queue, tex.get(), {start + 2, 0, 10.5f, 100});
    addRect(queue, tex.get(), {start + 12.5f, 0, 10.5f, 100});
    drawFrame(queue);
    // Edges round to the nearest pixel: at start 0 the pair spans 2..23, so pixels 2 to 22 must be
    // white, among them pixel 12, whose middle is just where the shared edge falls.
    int first = static_cast<int>(std::lround(start + 2)), last = static_cast<int>(std::lround(start + 23)) - 1;
    for (int x = first; x <= last; ++x) EXPECT_TRUE(colorNear(frame.at(x, 50), kWhite)) << "start " << start << " x " << x;
  }
}

// An atlas picture stored turned (its u runs up the screen) drawn beside an
// upright one: the turned copy covers its whole rectangle too.
TEST_F(RendererTest, TurnedPicturesLeaveNoGapBesideTheirNeighbours) {
  Ref<Texture> tex = texture(1, 1, {kWhite});
  for (float width : {10.0f, 11.0f, 10.6f}) {
    RenderQueue queue;
    RenderQueue::Vertex* turned = queue.addQuad(tex.get(), BlendMode::Alpha);
    const float x0 = 2, x1 = 2 + width;
    // Corners go lower left, lower right, upper left, upper right. Along x only v changes and
    // along y only u, which is what turns the picture.
    turned[0] = {x0, 0, kWhite, 0, 1};
    turned[1] = {x1, 0, kWhite, 0, 0};
    turned[2] = {x0, 100, kWhite, 1, 1};
    turned[3] = {x1, 100, kWhite, 1, 0};
    addRect(queue, tex.get(), {x1, 0, 10, 100});
    drawFrame(queue);
    int last = static_cast<int>(std::lround(x1 + 10)) - 1;
    for (int x = 2; x <= last; ++x) EXPECT_TRUE(colorNear(frame.at(x, 50), kWhite)) << "width " << width << " x " << x;
  }
}
