// soft_frame: a busy frame late in a run at 1280x720 (the three background planes,
// two maps, the hero, 10 more enemies, a boss, 200 coins and what the run shows
// besides) recorded once into a RenderQueue, then drawn by stage's software back
// end and by SDL's own software renderer (the same quads through SDL_RenderCopyF
// and SDL_RenderGeometry), interleaved frame by frame; budget soft_frame_ratio (the
// median of the frames' ratios). culled_quads: the quads that frame queues against
// the quads of it that touch the view (or their clip); budget culled_quads_ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/GameSetup.h"
#include "bench/QueueReplay.h"
#include "bench/Timing.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/runtime/Director.h"
#include "game/actors/MapNpcMgr.h"
#include "game/world/GameTiledMap.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLateSteps = 2400;
constexpr int kBossType = 4;
constexpr int kCoins = 200;
constexpr int kFramesPerRepetition = 10;

std::vector<double> ratioSamples, stageSamples, sdlSamples;
size_t queuedQuads = 0, visibleQuads = 0;

void step(int steps) {
  for (int i = 0; i < steps; ++i) {
    stage::Director::shared().stepLogic();
    stage::ReleasePool::drain();
  }
}

// A run stepped well into its scene, crowded with more actors, drawn into queue.
void recordBusyFrame(stage::RenderQueue& queue) {
  GameBoard* board = bench::startRun();
  step(kLateSteps);
  GameTiledMap* map = board->getCurrMap();
  MapNpcMgr* mgr = MapNpcMgr::getInstance();
  mgr->addBossToMap(kBossType, map);
  mgr->addNormalNpcToMap(map, 5, 1);
  mgr->addAttackNpcToMap(map, 5, 2);
  for (int tries = 0; tries < 4 * kCoins && mgr->getGoldSprites().size() < kCoins; ++tries) mgr->addGoldToMap(map, -1);
  step(2);
  queue.clear();
  queue.setView({0, 0, kWidth, kHeight});
  stage::Director::shared().getRunningScene()->visit(queue, stage::Affine::identity(), false);
}

// Quads whose corners' box overlaps the view (within the batch's clip).
size_t quadsTouchingTheView(const stage::RenderQueue& queue) {
  size_t count = 0;
  const stage::Rect view(0, 0, kWidth, kHeight);
  for (const stage::RenderQueue::Batch& batch : queue.batches()) {
    stage::Rect limit = batch.clip >= 0 ? view.intersection(queue.clipRects()[static_cast<size_t>(batch.clip)]) : view;
    const uint32_t* indices = queue.indices() + batch.firstIndex;
    for (uint32_t i = 0; i + 6 <= batch.indexCount; i += 6) {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (int k = 0; k < 6; ++k) {
        const stage::RenderQueue::Vertex& v = queue.vertices()[indices[i + k]];
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
      }
      if (x0 < limit.maxX() && x1 > limit.minX() && y0 < limit.maxY() && y1 > limit.minY()) ++count;
    }
  }
  return count;
}

double drawOnce(stage::Renderer& renderer, const stage::RenderQueue& queue) {
  return bench::secondsOf([&] {
    renderer.clear(stage::Color::black());
    renderer.render(queue);
    renderer.present();
  });
}

void BM_SoftFrame(benchmark::State& state) {
  stage::Renderer* ours = stage::Renderer::current();
  stage::RenderQueue recorded;
  recordBusyFrame(recorded);
  queuedQuads = recorded.indexCount() / 6;
  visibleQuads = quadsTouchingTheView(recorded);
  std::unique_ptr<stage::Renderer> sdl = stage::SdlRenderer::createSoftware(kWidth, kHeight);
  bench::QueueReplay onSdl(recorded, *sdl);
  ours->makeCurrent();
  int frame = 0;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kFramesPerRepetition; ++i, ++frame) {
      bool oursFirst = frame % 2 == 0;
      double sdlTime = oursFirst ? 0 : drawOnce(*sdl, onSdl.queue);
      double stageTime = drawOnce(*ours, recorded);
      if (oursFirst) sdlTime = drawOnce(*sdl, onSdl.queue);
      stageSamples.push_back(stageTime * 1e3);
      sdlSamples.push_back(sdlTime * 1e3);
      ratioSamples.push_back(stageTime / sdlTime);
      sum += stageTime;
    }
    state.SetIterationTime(sum / kFramesPerRepetition);
  }
}
BENCHMARK(BM_SoftFrame)->Iterations(3)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  stage::AudioEngine::setShared(std::make_unique<stage::RecordingAudio>());
  auto renderer = bench::setUpGame();
  return bench::runThenReport(argc, argv, [] {
    if (ratioSamples.empty()) return;
    std::printf("soft_frame: stage %.2f ms, SDL software %.2f ms per busy frame of %zu quads\n",
                bench::median(stageSamples), bench::median(sdlSamples), queuedQuads);
    bench::reportBudget("soft_frame_ratio", bench::median(ratioSamples), "x", 0.2);
    bench::reportBudget("culled_quads_ratio",
                        static_cast<double>(queuedQuads) / static_cast<double>(std::max<size_t>(visibleQuads, 1)), "x",
                        1.1);
  });
}
