// The pixman back end set against SDL's software renderer on the same queues, and
// its own guarantees: the same pixels on every run and on every number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SdlRenderer.h"
#include "engine/platform/SoftDrawPlan.h"
#include "engine/platform/WorkerPool.h"
#include "tests/engine/platform/RenderFixture.h"

using namespace stage;
using namespace stage::testing;

namespace {

constexpr int kSide = 120;

// A picture with smooth colour ramps, a soft alpha ramp and a hard corner mark,
// so that flips, turns and scaling show.
std::vector<uint8_t> rampPixels(int side) {
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
      bool mark = x < side / 4 && y < side / 4;
      p[0] = static_cast<uint8_t>(mark ? 255 : x * 255 / (side - 1));
      p[1] = static_cast<uint8_t>(mark ? 255 : y * 255 / (side - 1));
      p[2] = static_cast<uint8_t>(mark ? 0 : 128);
      p[3] = static_cast<uint8_t>(255 - x * 96 / (side - 1));
    }
  return rgba;
}

// A quad over [x0, x1] x [y0, y1] whose corners (lower-left, lower-right,
// upper-left, upper-right) show the texture corners given as (u, v) pairs.
struct QuadCase {
  const char* name;
  float x0, y0, x1, y1;
  float uv[4][2];
  Color color;
  BlendMode blend;
  bool clipped;
};

constexpr float kUpright[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
constexpr float kFlipX[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
constexpr float kFlipY[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr float kTurnRight[4][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
constexpr float kTurnLeft[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

const QuadCase kCases[] = {
    {"upright", 20, 20, 20 + kSide, 20 + kSide, {}, kWhite, BlendMode::Alpha, false},
    {"half size", 30, 40, 90, 100, {}, kWhite, BlendMode::Alpha, false},
    {"twice the size", -10, -10, 230, 230, {}, kWhite, BlendMode::Alpha, false},
    {"stretched", 10, 60, 190, 120, {}, kWhite, BlendMode::Alpha, false},
    {"flipped across", 20, 20, 140, 140, {}, kWhite, BlendMode::Alpha, false},
    {"flipped upside down", 20, 20, 140, 140, {}, kWhite, BlendMode::Alpha, false},
    {"turned right", 40, 30, 160, 150, {}, kWhite, BlendMode::Alpha, false},
    {"turned left", 40, 30, 100, 90, {}, kWhite, BlendMode::Alpha, false},
    {"tinted and faded", 20, 20, 140, 140, {}, {200, 120, 255, 150}, BlendMode::Alpha, false},
    {"additive", 30, 30, 150, 150, {}, kWhite, BlendMode::Additive, false},
    {"additive faded", 30, 30, 150, 150, {}, {255, 255, 255, 100}, BlendMode::Additive, false},
    {"clipped", 20, 20, 140, 140, {}, kWhite, BlendMode::Alpha, true},
};

const float (*uvFor(const std::string& name))[2] {
  if (name == "flipped across") return kFlipX;
  if (name == "flipped upside down") return kFlipY;
  if (name == "turned right") return kTurnRight;
  if (name == "turned left") return kTurnLeft;
  return kUpright;
}

// Draws a backdrop of coloured bands, then the case's quad, with texture made on renderer.
Image drawCase(Renderer& renderer, const QuadCase& c) {
  renderer.makeCurrent();
  std::vector<uint8_t> pixels = rampPixels(kSide);
  Ref<Texture> tex = Texture::createFromRGBA(pixels.data(), kSide, kSide, kSide * 4);
  RenderQueue queue;
  for (int band = 0; band < 4; ++band) {
    Vec2 corners[4] = {{0, band * 50.0f}, {200, band * 50.0f}, {0, band * 50.0f + 50}, {200, band * 50.0f + 50}};
    queue.addSolidQuad(corners, {static_cast<uint8_t>(band * 60), 40, static_cast<uint8_t>(200 - band * 50), 255});
  }
  if (c.clipped) queue.pushClip({50, 35, 60, 70});
  RenderQueue::Vertex* quad = queue.addQuad(tex.get(), c.blend);
  const float(*uv)[2] = uvFor(c.name);
  float xs[2] = {c.x0, c.x1}, ys[2] = {c.y0, c.y1};
  for (int i = 0; i < 4; ++i) quad[i] = {xs[i & 1], ys[i >> 1], c.color, uv[i][0], uv[i][1]};
  if (c.clipped) queue.popClip();
  renderer.clear(kBlack);
  renderer.render(queue);
  return renderer.readPixels();
}

int channelGap(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

TEST(SoftRenderer, DrawsWhatSdlsSoftwareRendererDrawsWithinATolerance) {
  // Rounding in the filters and blends differs by a level or three, nowhere more.
  constexpr int kTolerance = 4;
  std::unique_ptr<Renderer> ours = Renderer::createSoftware(200, 200);
  std::unique_ptr<Renderer> sdl = SdlRenderer::createSoftware(200, 200);
  for (const QuadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Image mine = drawCase(*ours, c), theirs = drawCase(*sdl, c);
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        int gap = channelGap(mine.at(x, y), theirs.at(x, y));
        if (gap > worst) worst = gap, worstX = x, worstY = y;
      }
    EXPECT_LE(worst, kTolerance) << "at " << worstX << "," << worstY;
  }
}

TEST(SoftRenderer, ALongBatchPlannedInPiecesGivesTheOpsOfOneWalk) {
  // 450 quads, a fan of 200 triangles reaching over the first piece's end, then
  // 200 quads: all one solid batch.
  RenderQueue queue;
  auto quad = [&](float x) {
    const Vec2 corners[4] = {{x, 10}, {x + 4, 10}, {x, 14}, {x + 4, 14}};
    queue.addSolidQuad(corners, kWhite);
  };
  for (int i = 0; i < 450; ++i) quad(static_cast<float>(i % 190));
  std::vector<RenderQueue::Vertex> fan;
  std::vector<uint32_t> fanIndices;
  for (uint32_t i = 0; i < 202; ++i)
    fan.push_back({50 + 30 * std::cos(i * 0.03f), 50 + 30 * std::sin(i * 0.03f), Color{200, 10, 10, 255}, 0, 0});
  fan[0] = {50, 50, Color{200, 10, 10, 255}, 0, 0};
  for (uint32_t i = 1; i + 1 < 202; ++i) fanIndices.insert(fanIndices.end(), {0, i, i + 1});
  queue.addTriangles(nullptr, BlendMode::Alpha, fan.data(), fan.size(), fanIndices.data(), fanIndices.size());
  for (int i = 0; i < 200; ++i) quad(static_cast<float>(i % 190));
  ASSERT_EQ(queue.batches().size(), 1u);

  SoftDrawPlan::Mapping mapping;
  mapping.designHeight = 200;
  mapping.viewport = {0, 0, 200, 200};
  // The ops in order, planned by a pool of threads, and by the caller alone.
  auto planned = [&](int helpers) {
    WorkerPool pool(helpers);
    SoftDrawPlan plan;
    plan.build(queue, mapping, nullptr, nullptr, pool, {4, 200});
    std::vector<SoftDrawPlan::Op> ops;
    for (size_t k = 0; k < plan.partCount(); ++k) ops.insert(ops.end(), plan.part(k).begin(), plan.part(k).end());
    return ops;
  };
  std::vector<SoftDrawPlan::Op> ops = planned(3);
  ASSERT_EQ(ops.size(), 450u + 1 + 200);
  EXPECT_TRUE(ops[450].triangles);
  EXPECT_EQ(ops[450].indexCount, fanIndices.size());
  EXPECT_EQ(ops[450].firstIndex, 450u * 6);
  for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i].triangles, i == 450) << i;
  std::vector<SoftDrawPlan::Op> alone = planned(0);
  ASSERT_EQ(alone.size(), ops.size());
  for (size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(alone[i].firstIndex, ops[i].firstIndex) << i;
    EXPECT_EQ(alone[i].box.x0, ops[i].box.x0) << i;
  }
}

TEST(SoftRenderer, EveryBandHasExactlyTheOpsThatTouchItInDrawingOrder) {
  // Quads of all heights at every row, some over the output's edges.
  RenderQueue queue;
  for (int i = 0; i < 700; ++i) {
    float y = static_cast<float>(i % 230) - 15, h = static_cast<float>(1 + i % 37);
    const Vec2 corners[4] = {{5, y}, {9, y}, {5, y + h}, {9, y + h}};
    queue.addSolidQuad(corners, kWhite);
  }
  SoftDrawPlan::Mapping mapping;
  mapping.designHeight = 200;
  mapping.viewport = {0, 0, 200, 200};
  WorkerPool pool(2);
  for (int count : {1, 3, 7, 16, 200}) {
    SCOPED_TRACE(count);
    SoftDrawPlan::Bands bands{count, 200};
    SoftDrawPlan plan;
    plan.build(queue, mapping, nullptr, nullptr, pool, bands);
    for (int band = 0; band < count; ++band) {
      SoftDrawPlan::Box rows{0, bands.top(band), 200, bands.top(band + 1)};
      for (size_t k = 0; k < plan.partCount(); ++k) {
        std::vector<uint32_t> touching;
        for (uint32_t i = 0; i < plan.part(k).size(); ++i)
          if (!plan.part(k)[i].box.intersection(rows).isEmpty()) touching.push_back(i);
        EXPECT_EQ(plan.opsInBand(k, band), touching) << "band " << band << " part " << k;
      }
    }
  }
}
