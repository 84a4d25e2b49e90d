/*
 * Renders each music track and sound effect, encodes it and writes it under its own path. jobs
 * builds a plain list of paths and functions, and generateAudio lets a few threads take work from
 * it through a shared counter.
 */
#include "tools/assetgen/audio/AudioGenerator.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/audio/EffectLibrary.h"
#include "tools/assetgen/audio/MusicComposer.h"
#include "tools/assetgen/audio/VorbisWriter.h"

namespace assetgen {
namespace {

// Four tracks, each in its own key and tempo: meadow, canyon, snow, night city.
const TrackDef kTracks[4] = {
    {60, false, 140, 24, {0, 4, 5, 3}, 11, Waveform::Square, Waveform::Triangle, false},
    {57, true, 126, 20, {0, 5, 2, 6}, 23, Waveform::Saw, Waveform::SoftSquare, false},
    {65, false, 112, 16, {0, 3, 4, 4}, 37, Waveform::Triangle, Waveform::Triangle, true},
    {62, true, 150, 28, {0, 6, 5, 4}, 41, Waveform::SoftSquare, Waveform::Saw, false},
};

// Holds the recipe rather than the samples, so a sound is rendered only when a worker reaches it.
struct Job {
  std::string path;
  std::function<SampleBuffer()> make;
};

std::vector<Job> jobs() {
  std::vector<Job> list;
  for (int i = 0; i < 4; ++i)
    list.push_back({"sound/music" + std::to_string(i + 1) + ".ogg", [i] { return MusicComposer::compose(kTracks[i]); }});
  for (int id = EffectLibrary::kFirstId; id <= EffectLibrary::kLastId; ++id)
    list.push_back({"sound/effect" + std::to_string(id) + ".ogg", [id] { return EffectLibrary::make(id); }});
  return list;
}

}  // namespace

bool generateAudio(const AssetContext& context) {
  std::vector<Job> work = jobs();
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    // Each fetch of next hands out an index once, so no job runs twice. The list no longer changes
    // by now, so the threads read it without a lock.
    for (size_t i = next++; i < work.size(); i = next++) {
      std::string bytes = VorbisWriter::encode(work[i].make());
      // A failure is remembered but does not stop the other jobs.
      if (bytes.empty() || !writeAsset(context, work[i].path, bytes)) ok = false;
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; max then still gives one worker.
  unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
  return ok;
}

}  // namespace assetgen
