// engine_step: one logic step of a scene with 2,000 nodes running actions and 200
// timers (budget engine_step_us); touch_dispatch: one touch (began, moved, ended)
// through 200 targeted handlers (reported, no budget).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/Timing.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Scene.h"

using namespace stage;

namespace {

constexpr int kActionNodes = 2000;
constexpr int kTimers = 200;
constexpr int kHandlers = 200;

// Microseconds per iteration of each repetition (fixed iterations: one sample per
// repetition), to take the median of.
std::vector<double> stepSamples, touchSamples;

Scene* buildBusyScene(int* ticks) {
  Scene* scene = Scene::create();
  for (int i = 0; i < kActionNodes; ++i) {
    Node* node = Node::create();
    node->setPosition(static_cast<float>(i % 100) * 10, static_cast<float>(i / 100) * 10);
    scene->addChild(node);
    auto* there = MoveBy::create(0.5f, {20, 0});
    auto* back = MoveBy::create(0.5f, {-20, 0});
    node->runAction(RepeatForever::create(Sequence::create(there, back)));
    if (i % 2 == 0) node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    if (i < kTimers) node->schedule("tick", [ticks](float) { ++*ticks; }, i % 2 ? 0.0f : 0.1f);
  }
  return scene;
}

void BM_EngineStep(benchmark::State& state) {
  int ticks = 0;
  Director& director = Director::shared();
  director.runWithScene(buildBusyScene(&ticks));
  director.stepLogic();  // switch-in and the first step of every action
  bench::timeLoop(state, stepSamples, [&] { director.stepLogic(); });
  benchmark::DoNotOptimize(ticks);
  director.end();
  ReleasePool::drain();
}
BENCHMARK(BM_EngineStep)->Iterations(2000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Handlers that claim nothing, but for the last one, so every touch visits all of them.
struct Handler : TouchHandler {
  bool claims = false;
  bool onTouchBegan(Touch*) override { return claims; }
};

void BM_TouchDispatch(benchmark::State& state) {
  TouchDispatcher dispatcher;
  std::vector<Handler> handlers(kHandlers);
  handlers.back().claims = true;
  for (int i = 0; i < kHandlers; ++i) dispatcher.addTargetedHandler(&handlers[i], i % 7, false);
  bench::timeLoop(state, touchSamples, [&] {
    dispatcher.touchBegan(1, {10, 10});
    dispatcher.touchMoved(1, {12, 10});
    dispatcher.touchEnded(1, {14, 10});
  });
}
BENCHMARK(BM_TouchDispatch)->Iterations(20000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runThenReport(argc, argv, [] {
    if (!touchSamples.empty()) {
      std::printf("touch_dispatch: %.3f us per touch (began, moved, ended) through %d handlers\n",
                  bench::median(touchSamples), kHandlers);
    }
    if (!stepSamples.empty()) bench::reportBudget("engine_step_us", bench::median(stepSamples), "us", 500);
  });
}
