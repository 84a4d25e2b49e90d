/*
 * Spreads image decoding over worker threads and the waiting caller through one ordered task set
 * guarded by mutex_. Opening a file either delivers a whole decode or adds one task per band, and
 * the thread that completes the last band delivers the picture. The lock is held while tasks are
 * picked and results published, but not while files are read or decoded.
 */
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
  // Set under the mutex: decoded is ready once done, gone once taken.
  Decoded decoded;
  bool done = false;
  bool taken = false;
  std::vector<std::string> lines;
  std::string bytes;
  // Views into bytes, so bytes stays put while png lives.
  std::optional<BandedPng> png;
  // The bands' rows go into pixels, or into premultiplied when it is asked for.
  std::shared_ptr<uint8_t[]> pixels;
  PremultipliedPixels premultiplied;
  std::atomic<bool> opaque = true;
  std::atomic<int> bandsLeft = 0;
  std::atomic<bool> damaged = false;
};

ImagePrefetch::ImagePrefetch(const std::vector<std::string>& paths, int threads, bool premultiply)
    : premultiply_(premultiply) {
  ImageDecoder::readyForThreads();
  for (size_t i = 0; i < paths.size(); ++i) {
    files_.push_back(std::make_unique<File>());
    files_.back()->path = paths[i];
    // Band -1 sorts a file's opening after the bands of earlier files and before its own: (0,-1),
    // (0,0), (0,1), (1,-1).
    tasks_.insert({i, -1});
  }
  // files_ is complete before the first thread starts and keeps its size afterwards, so tasks
  // index it without the lock.
  for (int i = 0; i < std::max(1, threads) && !paths.empty(); ++i) threads_.emplace_back([this] { work(); });
}

ImagePrefetch::~ImagePrefetch() {
  for (std::thread& thread : threads_) thread.join();
}

ImagePrefetch::Decoded ImagePrefetch::take(size_t index) {
  File& file = *files_[index];
  std::unique_lock<std::mutex> lock(mutex_);
  if (file.taken) return {};
  for (;;) {
    if (file.done) {
      file.taken = true;
      return std::move(file.decoded);
    }
    // The caller helps only up to the file it wants: for index 2, a task of file 3 is left to the
    // workers and the caller sleeps.
    if (!tasks_.empty() && tasks_.begin()->first <= index)
      runFirst(lock, takerScratch_);
    else
      changed_.wait(lock);
  }
}

// Takes tasks until none is left and none running could make more.
void ImagePrefetch::work() {
  std::vector<uint8_t> scratch;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // An empty set is not the end while a task runs, since opening a banded file may still add its
    // bands.
    changed_.wait(lock, [this] { return !tasks_.empty() || busy_ == 0; });
    if (tasks_.empty()) break;
    runFirst(lock, scratch);
  }
  lock.unlock();
  ImageDecoder::endThread();
}

void ImagePrefetch::runFirst(std::unique_lock<std::mutex>& lock, std::vector<uint8_t>& scratch) {
  Task task = *tasks_.begin();
  tasks_.erase(tasks_.begin());
  ++busy_;
  lock.unlock();
  std::vector<Task> more = run(task, scratch);
  lock.lock();
  // New tasks go in under the same lock that lowers busy_; otherwise a worker could see no tasks
  // and nothing running, and quit too early. The notification also wakes take() for a file that
  // deliver() has marked done.
  tasks_.insert(more.begin(), more.end());
  --busy_;
  changed_.notify_all();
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
    deliver(file, {});
    return {};
  }
  // The bytes reach their final place before parsing, because the parsed PNG keeps views into
  // them.
  file.bytes = std::move(*bytes);
  file.png = BandedPng::parse(file.bytes);
  if (!file.png) {
    decodeWhole(file);
    return {};
  }
  size_t pixels = static_cast<size_t>(file.png->width()) * file.png->height();
  if (premultiply_) {
    file.premultiplied.width = file.png->width();
    file.premultiplied.height = file.png->height();
    file.premultiplied.words.resize(pixels);
  } else {
    file.pixels.reset(new uint8_t[pixels * 4]);
  }
  // Set before the band tasks are returned, so no band can count down too early.
  file.bandsLeft = file.png->bands();
  std::vector<Task> bands;
  for (int band = 0; band < file.png->bands(); ++band) bands.push_back({index, band});
  return bands;
}

void ImagePrefetch::decodeBand(File& file, int band, std::vector<uint8_t>& scratch) {
  bool whole = file.png->decodeBand(band, scratch, [&](int row, const uint8_t* rgba) { storeRow(file, row, rgba); });
  // Marked before the countdown, so the one thread that brings bandsLeft to 0 sees the damage
  // found in any band.
  if (!whole) file.damaged = true;
  if (--file.bandsLeft == 0) finish(file);
}

void ImagePrefetch::storeRow(File& file, int row, const uint8_t* rgba) {
  // At width 100, row 2 starts at byte 800 of pixels, or at word 200 of premultiplied.
  size_t width = static_cast<size_t>(file.png->width());
  if (!premultiply_)
    std::memcpy(file.pixels.get() + width * 4 * static_cast<size_t>(row), rgba, width * 4);
  else if (!PremultipliedPixels::convertRow(rgba, file.png->width(), &file.premultiplied.words[width * static_cast<size_t>(row)]))
    file.opaque = false;
}

void ImagePrefetch::finish(File& file) {
  if (file.damaged || !file.png->checksumMatches()) {
    file.pixels.reset();
    file.premultiplied = {};
    decodeWhole(file);
  } else if (premultiply_) {
    file.premultiplied.opaque = file.opaque;
    deliver(file, {std::nullopt, std::move(file.premultiplied), {}});
  } else {
    DecodedImage image;
    image.width = file.png->width();
    image.height = file.png->height();
    image.pitch = image.width * 4;
    // The raw pointer is read before the move below empties file.pixels; owner then keeps the
    // buffer alive.
    image.pixels = file.pixels.get();
    image.owner = std::move(file.pixels);
    deliver(file, {std::move(image), std::nullopt, {}});
  }
}

void ImagePrefetch::decodeWhole(File& file) {
  Log::holdLinesOnThisThread(&file.lines);
  std::optional<DecodedImage> image = ImageDecoder::decode(file.bytes, file.path);
  Log::holdLinesOnThisThread(nullptr);
  if (image && premultiply_)
    deliver(file, {std::nullopt, PremultipliedPixels::fromRgba(image->pixels, image->width, image->height, image->pitch), {}});
  else
    deliver(file, {std::move(image), std::nullopt, {}});
}

void ImagePrefetch::deliver(File& file, Decoded decoded) {
  // png goes before the bytes it views. The lock below is not recursive, so callers must not hold
  // it; runFirst() lets it go around run().
  file.png.reset();
  file.bytes = std::string();
  decoded.lines = std::move(file.lines);
  std::lock_guard<std::mutex> lock(mutex_);
  file.decoded = std::move(decoded);
  file.done = true;
}

}  // namespace stage
