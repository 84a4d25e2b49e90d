// The run world's budgets on the generated assets, with the software renderer
// and the recording audio back end:
//   board_step_us        one logic step of a plain run (hero, two maps, three background planes)
//   map_chain_cached_ms  chaining one map from the map cache (GameGenerator::addNewMap)
//   step_p999_ms         the 99.9th percentile logic step (not the drawing) over ten minutes
//                        of a run that chains maps and changes scenes; the maximum beside it
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/GameSetup.h"
#include "bench/Timing.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "game/shell/GameBoard.h"
#include "game/world/GameGenerator.h"

namespace {

constexpr int kTenMinutes = 10 * 60 * 60;

std::vector<double> stepSamples, chainSamples;
double p999Ms = 0, maxMs = 0;
int scenesRun = 0;

stage::Director& director() { return stage::Director::shared(); }

void step() {
  director().stepLogic();
  stage::ReleasePool::drain();
}

void BM_BoardStep(benchmark::State& state) {
  GameBoard* board = bench::startRun();
  GameGenerator::getInstance()->addNewMap();
  bench::timeLoop(state, stepSamples, step);
  benchmark::DoNotOptimize(board->getMapNode()->getPositionX());
}
BENCHMARK(BM_BoardStep)->Iterations(2000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_MapChainCached(benchmark::State& state) {
  bench::startRun();
  GameGenerator* generator = GameGenerator::getInstance();
  bench::timeLoop(state, chainSamples, [&] {
    generator->addNewMap();
    stage::ReleasePool::drain();
  });
}
BENCHMARK(BM_MapChainCached)->Iterations(200)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_TenMinuteRun(benchmark::State& state) {
  for (auto _ : state) {
    bench::startRun();
    int scenesBefore = GameGenerator::getInstance()->getSceneCount();
    std::vector<double> ms;
    ms.reserve(kTenMinutes);
    for (int i = 0; i < kTenMinutes; ++i) {
      auto start = std::chrono::steady_clock::now();
      director().stepLogic();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      stage::ReleasePool::drain();
    }
    std::sort(ms.begin(), ms.end());
    p999Ms = ms[ms.size() * 999 / 1000];
    maxMs = ms.back();
    scenesRun = GameGenerator::getInstance()->getSceneCount() - scenesBefore + 1;
  }
}
BENCHMARK(BM_TenMinuteRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  stage::AudioEngine::setShared(std::make_unique<stage::RecordingAudio>());
  auto renderer = bench::setUpGame();
  return bench::runThenReport(argc, argv, [] {
    if (maxMs > 0) std::printf("step_max_ms: %.3f ms over a ten-minute run of %d scenes\n", maxMs, scenesRun);
    if (!stepSamples.empty()) bench::reportBudget("board_step_us", bench::median(stepSamples), "us", 100);
    if (!chainSamples.empty()) bench::reportBudget("map_chain_cached_ms", bench::median(chainSamples) / 1000, "ms", 0.25);
    if (maxMs > 0) bench::reportBudget("step_p999_ms", p999Ms, "ms", 1);
  });
}
