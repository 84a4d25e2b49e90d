#include "engine/content/ImagePrefetch.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "engine/content/BandedPng.h"
#include "engine/content/Files.h"
#include "engine/core/Log.h"

namespace stage {

struct ImagePrefetch::File {
  std::string path;
  std::promise<Decoded> done;
  std::shared_future<Decoded> result = done.get_future().share();
  std::vector<std::string> lines;
  std::string bytes;
  // Views into bytes, so bytes stays put while png lives.
  std::optional<BandedPng> png;
  std::shared_ptr<uint8_t[]> pixels;
  std::atomic<int> bandsLeft = 0;
  std::atomic<bool> damaged = false;
};

ImagePrefetch::ImagePrefetch(const std::vector<std::string>& paths, int threads) {
  ImageDecoder::readyForThreads();
  for (size_t i = 0; i < paths.size(); ++i) {
    files_.push_back(std::make_unique<File>());
    files_.back()->path = paths[i];
    tasks_.insert({i, -1});
  }
  for (int i = 0; i < std::max(1, threads) && !paths.empty(); ++i) threads_.emplace_back([this] { work(); });
}

ImagePrefetch::~ImagePrefetch() {
  for (std::thread& thread : threads_) thread.join();
}

std::shared_future<ImagePrefetch::Decoded> ImagePrefetch::result(size_t index) const { return files_[index]->result; }

// Takes tasks until none is left and none running could make more.
void ImagePrefetch::work() {
  std::vector<uint8_t> scratch;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !tasks_.empty() || busy_ == 0; });
    if (tasks_.empty()) return;
    Task task = *tasks_.begin();
    tasks_.erase(tasks_.begin());
    ++busy_;
    lock.unlock();
    std::vector<Task> more = run(task, scratch);
    lock.lock();
    tasks_.insert(more.begin(), more.end());
    --busy_;
    changed_.notify_all();
  }
}

std::vector<ImagePrefetch::Task> ImagePrefetch::run(Task task, std::vector<uint8_t>& scratch) {
  if (task.second < 0) return open(task.first);
  decodeBand(*files_[task.first], task.second, scratch);
  return {};
}

// Reads the file; a banded PNG gives one task per band, anything else is decoded now.
std::vector<ImagePrefetch::Task> ImagePrefetch::open(size_t index) {
  File& file = *files_[index];
  Log::holdLinesOnThisThread(&file.lines);
  std::optional<std::string> bytes = Files::shared().readText(file.path);
  Log::holdLinesOnThisThread(nullptr);
  if (!bytes) {
    deliver(file, std::nullopt);
    return {};
  }
  file.bytes = std::move(*bytes);
  file.png = BandedPng::parse(file.bytes);
  if (!file.png) {
    decodeWhole(file);
    return {};
  }
  file.pixels.reset(new uint8_t[static_cast<size_t>(file.png->width()) * file.png->height() * 4]);
  file.bandsLeft = file.png->bands();
  std::vector<Task> bands;
  for (int band = 0; band < file.png->bands(); ++band) bands.push_back({index, band});
  return bands;
}

// The last band to finish hands the picture over, or has the file decoded anew
// when any band was damaged.
void ImagePrefetch::decodeBand(File& file, int band, std::vector<uint8_t>& scratch) {
  size_t rowBytes = static_cast<size_t>(file.png->width()) * 4;
  uint8_t* pixels = file.pixels.get();
  bool whole = file.png->decodeBand(
      band, scratch, [&](int row, const uint8_t* rgba) { std::memcpy(pixels + rowBytes * row, rgba, rowBytes); });
  if (!whole) file.damaged = true;
  if (--file.bandsLeft > 0) return;
  if (file.damaged || !file.png->checksumMatches()) {
    file.pixels.reset();
    decodeWhole(file);
    return;
  }
  DecodedImage image;
  image.width = file.png->width();
  image.height = file.png->height();
  image.pitch = static_cast<int>(rowBytes);
  image.pixels = pixels;
  image.owner = std::move(file.pixels);
  deliver(file, std::move(image));
}

void ImagePrefetch::decodeWhole(File& file) {
  Log::holdLinesOnThisThread(&file.lines);
  std::optional<DecodedImage> image = ImageDecoder::decode(file.bytes, file.path);
  Log::holdLinesOnThisThread(nullptr);
  deliver(file, std::move(image));
}

void ImagePrefetch::deliver(File& file, std::optional<DecodedImage> image) {
  file.png.reset();
  file.bytes = std::string();
  file.done.set_value({std::move(image), std::move(file.lines)});
}

}  // namespace stage
