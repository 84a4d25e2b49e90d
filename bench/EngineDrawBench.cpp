// engine_draw: 10,000 moving textured sprites from one sheet. Stage's CPU cost per
// frame from the scene graph to the vertex and index arrays (Node::visit into a
// RenderQueue) against a hand-written loop that fills the same arrays from the same
// positions, interleaved frame by frame; budget engine_draw_ratio (the median of
// the frames' ratios). soft_sprites: those arrays rasterised by stage's software
// back end against SDL's own software renderer, interleaved; budget
// soft_sprites_ratio (the median of the frames' ratios).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/QueueReplay.h"
#include "bench/Timing.h"
#include "engine/core/Ref.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/SpriteFrame.h"

using namespace stage;

namespace {

constexpr int kSprites = 10000;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSheetSide = 512, kFrameSide = 32, kFramesPerRow = kSheetSide / kFrameSide;
constexpr int kFramesPerRepetition = 20;

std::vector<double> ratioSamples, stageSamples, handSamples;
std::vector<double> rasterRatioSamples, rasterSamples, sdlRasterSamples;

// A sheet of 16 x 16 frames of 32 x 32 pixels, each a different colour.
Ref<Texture> makeSheet() {
  std::vector<uint8_t> rgba(kSheetSide * kSheetSide * 4);
  for (int y = 0; y < kSheetSide; ++y)
    for (int x = 0; x < kSheetSide; ++x) {
      uint8_t* p = &rgba[(y * kSheetSide + x) * 4];
      p[0] = static_cast<uint8_t>(x / kFrameSide * 16);
      p[1] = static_cast<uint8_t>(y / kFrameSide * 16);
      p[2] = 160;
      p[3] = (x % kFrameSide == 0 || y % kFrameSide == 0) ? 0 : 255;
    }
  return Texture::createFromRGBA(rgba.data(), kSheetSide, kSheetSide, kSheetSide * 4, 1);
}

// Sprites wander across the window, bouncing off its edges.
struct Mover {
  std::vector<Vec2> positions, velocities;
  explicit Mover(int count) {
    for (int i = 0; i < count; ++i) {
      positions.push_back({static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 91) % kHeight)});
      velocities.push_back({static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 5) - 2.0f});
    }
  }
  void step() {
    for (size_t i = 0; i < positions.size(); ++i) {
      Vec2& p = positions[i];
      Vec2& v = velocities[i];
      p += v;
      if (p.x < 0 || p.x > kWidth) v.x = -v.x;
      if (p.y < 0 || p.y > kHeight) v.y = -v.y;
    }
  }
};

// What a programmer would write without the engine: plain arrays of the same
// vertices and indices, filled from the positions and each frame's texture coordinates.
struct HandArrays {
  struct FrameUV {
    float left, top, right, bottom;
  };
  std::vector<RenderQueue::Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<FrameUV> uvs;

  HandArrays() : vertices(kSprites * 4), indices(kSprites * 6) {
    for (int i = 0; i < kSprites; ++i) {
      int frame = i % (kFramesPerRow * kFramesPerRow);
      float left = static_cast<float>(frame % kFramesPerRow * kFrameSide) / kSheetSide;
      float top = static_cast<float>(frame / kFramesPerRow * kFrameSide) / kSheetSide;
      uvs.push_back({left, top, left + static_cast<float>(kFrameSide) / kSheetSide,
                     top + static_cast<float>(kFrameSide) / kSheetSide});
    }
  }
  void fill(const std::vector<Vec2>& positions) {
    constexpr float half = kFrameSide / 2.0f;
    constexpr Color white{255, 255, 255, 255};
    RenderQueue::Vertex* v = vertices.data();
    uint32_t* idx = indices.data();
    for (size_t i = 0; i < positions.size(); ++i, v += 4, idx += 6) {
      float x = positions[i].x, y = positions[i].y;
      const FrameUV& f = uvs[i];
      v[0] = {x - half, y - half, white, f.left, f.bottom};
      v[1] = {x + half, y - half, white, f.right, f.bottom};
      v[2] = {x - half, y + half, white, f.left, f.top};
      v[3] = {x + half, y + half, white, f.right, f.top};
      uint32_t base = static_cast<uint32_t>(i * 4);
      idx[0] = base;
      idx[1] = base + 1;
      idx[2] = base + 2;
      idx[3] = base + 2;
      idx[4] = base + 1;
      idx[5] = base + 3;
    }
    benchmark::DoNotOptimize(vertices.data());
    benchmark::DoNotOptimize(indices.data());
  }
};

struct DrawScene {
  std::unique_ptr<Renderer> renderer = Renderer::createSoftware(kWidth, kHeight);
  Ref<Texture> sheet = makeSheet();
  Ref<Node> root = Node::create();
  std::vector<Sprite*> sprites;
  Mover mover{kSprites};
  RenderQueue queue;

  DrawScene() {
    // The sheet's frames first, as a frame cache loads them, then the sprites.
    std::vector<Ref<SpriteFrame>> frames;
    for (int frame = 0; frame < kFramesPerRow * kFramesPerRow; ++frame) {
      Rect rect(static_cast<float>(frame % kFramesPerRow * kFrameSide),
                static_cast<float>(frame / kFramesPerRow * kFrameSide), kFrameSide, kFrameSide);
      frames.push_back(SpriteFrame::create(sheet.get(), rect));
    }
    SpriteBatch* batch = SpriteBatch::create(sheet.get());
    root->addChild(batch);
    for (int i = 0; i < kSprites; ++i) {
      Sprite* sprite = Sprite::createWithSpriteFrame(frames[static_cast<size_t>(i) % frames.size()].get());
      batch->addChild(sprite);
      sprites.push_back(sprite);
    }
    ReleasePool::drain();
  }
  void move() {
    mover.step();
    for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(mover.positions[i]);
  }
  void visit() {
    queue.clear();
    root->visit(queue, Affine::identity(), true);
    benchmark::DoNotOptimize(queue.vertices());
  }
};

// One frame of each, in alternating order so that neither always finds the
// caches as the other left them; returns the two times in seconds.
std::pair<double, double> timeFramePair(DrawScene& scene, HandArrays& hand, bool stageFirst) {
  scene.move();
  double stage = 0, handTime = 0;
  if (stageFirst) stage = bench::secondsOf([&] { scene.visit(); });
  handTime = bench::secondsOf([&] { hand.fill(scene.mover.positions); });
  if (!stageFirst) stage = bench::secondsOf([&] { scene.visit(); });
  return {stage, handTime};
}

void BM_EngineDraw(benchmark::State& state) {
  DrawScene scene;
  HandArrays hand;
  timeFramePair(scene, hand, true);  // warm the arrays
  int frame = 0;
  for (auto _ : state) {
    double stageSum = 0;
    for (int i = 0; i < kFramesPerRepetition; ++i, ++frame) {
      auto [stage, handTime] = timeFramePair(scene, hand, frame % 2 == 0);
      stageSamples.push_back(stage * 1e3);
      handSamples.push_back(handTime * 1e3);
      ratioSamples.push_back(stage / handTime);
      stageSum += stage;
    }
    state.SetIterationTime(stageSum / kFramesPerRepetition);
  }
  if (scene.queue.vertexCount() != hand.vertices.size() || scene.queue.batches().size() != 1)
    state.SkipWithError("the scene did not fill the expected arrays");
}
BENCHMARK(BM_EngineDraw)->Iterations(5)->Repetitions(7)->UseManualTime()->Unit(benchmark::kMillisecond);

double rasterise(Renderer& renderer, const RenderQueue& queue) {
  return bench::secondsOf([&] {
    renderer.clear({0, 0, 0, 255});
    renderer.render(queue);
    renderer.present();
  });
}

void BM_SoftwareRasterise(benchmark::State& state) {
  DrawScene scene;
  scene.move();
  scene.visit();
  std::unique_ptr<Renderer> sdl = SdlRenderer::createSoftware(kWidth, kHeight);
  bench::QueueReplay onSdl(scene.queue, *sdl);
  scene.renderer->makeCurrent();
  int frame = 0;
  for (auto _ : state) {
    bool oursFirst = ++frame % 2 == 0;
    double sdlTime = oursFirst ? 0 : rasterise(*sdl, onSdl.queue);
    double spent = rasterise(*scene.renderer, scene.queue);
    if (oursFirst) sdlTime = rasterise(*sdl, onSdl.queue);
    rasterSamples.push_back(spent * 1e3);
    sdlRasterSamples.push_back(sdlTime * 1e3);
    rasterRatioSamples.push_back(spent / sdlTime);
    state.SetIterationTime(spent);
  }
}
BENCHMARK(BM_SoftwareRasterise)->Iterations(5)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runThenReport(argc, argv, [] {
    if (!rasterSamples.empty()) {
      std::printf("soft_sprites: stage %.2f ms, SDL software %.2f ms per frame of %d sprites\n",
                  bench::median(rasterSamples), bench::median(sdlRasterSamples), kSprites);
      bench::reportBudget("soft_sprites_ratio", bench::median(rasterRatioSamples), "x", 0.2);
    }
    if (!ratioSamples.empty()) {
      std::printf("engine_draw: stage %.3f ms, hand-written %.3f ms per frame of %d sprites\n", bench::median(stageSamples),
                  bench::median(handSamples), kSprites);
      bench::reportBudget("engine_draw_ratio", bench::median(ratioSamples), "x", 1.5);
    }
  });
}
