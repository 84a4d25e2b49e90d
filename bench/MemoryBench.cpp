// Memory over a long autoplay run on a real game board, with the software
// renderer drawing every 60th frame and the SDL_mixer back end on SDL's dummy
// driver (a recording back end would keep a line for every sound played):
//   memory_growth_pct  resident memory (VmRSS) after 100,000 frames against
//                      after the first minute (3,600 frames)
// Beside it: both resident sizes and the scene's node count at both points, so a
// growth shows whether the scene graph grows with it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/GameSetup.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameBoard.h"
#include "game/world/GameGenerator.h"

namespace {

constexpr int kFirstMinute = 60 * 60;
constexpr int kRunFrames = 100000;
constexpr int kDrawEvery = 60;

// What the run looked like at one point.
struct Mark {
  long rssKb = 0;
  long nodes = 0;
};

Mark firstMinute, runEnd;
int scenesRun = 0;

stage::Director& director() { return stage::Director::shared(); }

// This process's resident set in kB, or 0 when /proc cannot tell.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

long nodesUnder(stage::Node* node) {
  long count = 1;
  for (stage::Node* child : node->getChildren()) count += nodesUnder(child);
  return count;
}

Mark markNow() { return {residentKb(), nodesUnder(director().getRunningScene())}; }

// A run of role 1 played by the bot, as the menu starts one with --autoplay.
void startAutoplayRun() {
  director().runWithScene(stage::Scene::create());
  director().stepLogic();
  GameBoard* board = GameBoard::create();
  director().getRunningScene()->addChild(board);
  board->addChild(AutoPlayer::create(board));
  board->setGameInfo(1);
  board->startGame();
}

void runFrame(int frame) {
  director().stepLogic();
  if (frame % kDrawEvery == 0) director().drawScene();
  stage::ReleasePool::drain();
}

void BM_AutoplayMemory(benchmark::State& state) {
  for (auto _ : state) {
    srand48(1);
    startAutoplayRun();
    int scenesBefore = GameGenerator::getInstance()->getSceneCount();
    for (int frame = 1; frame <= kRunFrames; ++frame) {
      runFrame(frame);
      if (frame == kFirstMinute) firstMinute = markNow();
    }
    runEnd = markNow();
    scenesRun = GameGenerator::getInstance()->getSceneCount() - scenesBefore + 1;
  }
  state.counters["rss_minute_kb"] = static_cast<double>(firstMinute.rssKb);
  state.counters["rss_end_kb"] = static_cast<double>(runEnd.rssKb);
  state.counters["nodes_minute"] = static_cast<double>(firstMinute.nodes);
  state.counters["nodes_end"] = static_cast<double>(runEnd.nodes);
}
BENCHMARK(BM_AutoplayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto renderer = bench::setUpGame();
  return bench::runThenReport(argc, argv, [] {
    if (firstMinute.rssKb <= 0 || runEnd.rssKb <= 0) return;
    std::printf("resident memory: %ld kB after %d frames, %ld kB after %d frames; nodes %ld, then %ld; %d scenes\n",
                firstMinute.rssKb, kFirstMinute, runEnd.rssKb, kRunFrames, firstMinute.nodes, runEnd.nodes, scenesRun);
    double growth = 100.0 * static_cast<double>(runEnd.rssKb - firstMinute.rssKb) / static_cast<double>(firstMinute.rssKb);
    bench::reportBudget("memory_growth_pct", growth, "%", 1);
  });
}
