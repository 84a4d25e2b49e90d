// startup: from launch to the first drawn splash frame (everything the splash
// loads first: settings, sound table, every sprite sheet and animation, the UI
// theme, the string table, saved progress), against decoding every image file
// loaded on the way, both measured in the same fresh process (budget
// startup_ratio). Each repetition forks, so the singletons start empty.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/Timing.h"
#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Textures.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "game/shell/AppDelegate.h"

namespace {

using Clock = std::chrono::steady_clock;

struct StartupSample {
  double startupMs = 0;
  double decodeMs = 0;
};

std::vector<double> ratios, startups, decodes;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// In the child: launch, step and draw once, then decode every loaded image again.
StartupSample measureStartup() {
  stage::Log::setQuiet(true);
  std::string data = "/tmp/quenz-startup-bench-" + std::to_string(getpid());
  stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
  stage::Files::shared().setWritablePath(data);
  stage::AudioEngine::setShared(std::make_unique<stage::RecordingAudio>());
  std::unique_ptr<stage::Renderer> renderer = stage::Renderer::createSoftware(1280, 720);
  stage::Director::shared().setWinSize({1280, 720});
  StartupSample sample;
  Clock::time_point start = Clock::now();
  quenz::AppDelegate app;
  app.applicationDidFinishLaunching();
  stage::Director::shared().stepLogic();
  stage::Director::shared().drawScene();
  sample.startupMs = msSince(start);
  start = Clock::now();
  for (const std::string& path : stage::Textures::shared().paths()) benchmark::DoNotOptimize(stage::ImageDecoder::load(path));
  sample.decodeMs = msSince(start);
  std::filesystem::remove_all(data);
  return sample;
}

// Runs measureStartup() in a child process and reads its sample back.
bool sampleInChild(StartupSample& sample) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  pid_t child = fork();
  if (child == 0) {
    StartupSample measured = measureStartup();
    ssize_t written = write(channel[1], &measured, sizeof measured);
    _exit(written == sizeof measured ? 0 : 1);
  }
  close(channel[1]);
  ssize_t got = read(channel[0], &sample, sizeof sample);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return got == sizeof sample && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Startup(benchmark::State& state) {
  for (auto _ : state) {
    StartupSample sample;
    if (!sampleInChild(sample) || sample.decodeMs <= 0) {
      state.SkipWithError("the start-up child failed");
      return;
    }
    startups.push_back(sample.startupMs);
    decodes.push_back(sample.decodeMs);
    ratios.push_back(sample.startupMs / sample.decodeMs);
  }
}
BENCHMARK(BM_Startup)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runThenReport(argc, argv, [] {
    if (ratios.empty()) return;
    std::printf("startup: %.1f ms to the first splash frame, %.1f ms decoding its images (medians)\n",
                bench::median(startups), bench::median(decodes));
    bench::reportBudget("startup_ratio", bench::median(ratios), "x", 0.35);
  });
}
