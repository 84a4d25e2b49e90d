#pragma once
// Decodes image files on helper threads of its own, ahead of their use. Work goes
// in the order of the files given: a banded PNG (BandedPng) is shared out band by
// band among all the threads, so one big sheet is not left to one core; any other
// file goes whole to one thread (ImageDecoder). A file whose bands turn out
// damaged is decoded again by ImageDecoder, for the same result and log line as
// without prefetching. Each result holds the lines its decode would have logged,
// for the caller to log where the file is used. The caller, while it waits for a
// file, works on the tasks of that file and of those before it too (the main
// thread has nothing better to do then). Asked to, the helpers also turn
// the pixels into the software renderer's premultiplied form, a pass the main
// thread's upload then saves. The destructor waits for the threads to finish
// every file.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/content/ImageDecoder.h"
#include "engine/platform/PremultipliedPixels.h"

namespace stage {

class ImagePrefetch {
 public:
  // A decode made on a helper thread, with the lines it would have logged: the
  // straight pixels, or the premultiplied ones when they were asked for, or
  // neither when the file failed.
  struct Decoded {
    std::optional<DecodedImage> image;
    std::optional<PremultipliedPixels> premultiplied;
    std::vector<std::string> lines;
  };

  // Starts decoding the files (full paths) on threads helper threads (at least
  // one), giving premultiplied pixels when premultiply is set.
  ImagePrefetch(const std::vector<std::string>& paths, int threads, bool premultiply);
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  // The decode of paths[index], taken once (later calls give an empty record);
  // waits for it while working on the tasks before it. From one thread at a time.
  Decoded take(size_t index);

 private:
  struct File;
  // A file to read (band -1) or one band of a banded PNG; the smallest goes first.
  using Task = std::pair<size_t, int>;

  void work();
  // Takes the first task, runs it with the lock let go and queues the tasks it makes.
  void runFirst(std::unique_lock<std::mutex>& lock, std::vector<uint8_t>& scratch);
  // Runs a task and gives the tasks it makes; scratch is the thread's own buffer.
  std::vector<Task> run(Task task, std::vector<uint8_t>& scratch);
  std::vector<Task> open(size_t index);
  void decodeBand(File& file, int band, std::vector<uint8_t>& scratch);
  // Puts one decoded row into the file's picture, in the form asked for.
  void storeRow(File& file, int row, const uint8_t* rgba);
  // Hands the picture over once every band is in, or has the file decoded anew
  // by ImageDecoder when any band was damaged.
  void finish(File& file);
  // Decodes the whole file with ImageDecoder and hands the result over.
  void decodeWhole(File& file);
  // Hands decoded over with the file's log lines and lets the file's bytes go.
  void deliver(File& file, Decoded decoded);

  bool premultiply_;
  std::vector<std::unique_ptr<File>> files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<Task> tasks_;
  int busy_ = 0;
  std::vector<uint8_t> takerScratch_;
  std::vector<std::thread> threads_;
};

}  // namespace stage
