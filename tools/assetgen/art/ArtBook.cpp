/*
 * Gathers drawn pictures into named sprite sheets and writes the asset files. Frames and
 * animations stay in memory until finish(), while images and documents are written at once. One
 * mutex guards the sheet map, the animation list and the failure flag; a failed write sets the
 * flag and the other work goes on. finish() walks the map and the list without that lock, so all
 * adding must be over before it is called.
 */
#include "tools/assetgen/art/ArtBook.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

namespace assetgen {

namespace {

// Drops trailing zeros, so 1.0 is written as 1 and 0.1 stays 0.1.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Runs every job on a few threads; jobs are independent.
void runAll(const std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next{0};
  // The core count may read as 0; the bounds still give between two and eight workers.
  unsigned count = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < count; ++i) {
    workers.emplace_back([&] {
      for (size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    });
  }
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

ArtBook::ArtBook(AssetContext context) : context_(std::move(context)) {}

std::vector<Canvas> ArtBook::frames(int count, double width, double height,
                                    const std::function<void(cairo_t*, double)>& draw) const {
  std::vector<Canvas> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(canvas(width, height));
    // Four frames get t = 0, 0.25, 0.5 and 0.75. Leaving out 1 keeps a cyclic motion from showing
    // its first pose twice.
    draw(out.back().context(), double(i) / count);
  }
  return out;
}

Canvas ArtBook::picture(double width, double height, const std::function<void(cairo_t*)>& draw) const {
  Canvas out = canvas(width, height);
  draw(out.context());
  return out;
}

// Finds the sheet or creates it on first use. The reference outlives the lock because each sheet
// is held by pointer and none is removed from the map.
SpriteSheet& ArtBook::sheet(const std::string& base) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto& slot = sheets_[base];
  if (!slot) slot = std::make_unique<SpriteSheet>(base + ".plist", base + ".png");
  return *slot;
}

void ArtBook::frame(const std::string& sheetBase, const std::string& name, Canvas&& picture) {
  sheet(sheetBase).add(name, std::make_shared<const Canvas>(std::move(picture)));
}

void ArtBook::animation(const std::string& sheetBase, const AnimationDef& def, std::vector<Canvas>&& frames) {
  Animation animation{def, {}};
  if (animation.def.prefix.empty()) animation.def.prefix = def.name;
  SpriteSheet& target = sheet(sheetBase);
  for (size_t i = 0; i < frames.size(); ++i) {
    // Numbering starts at 1, so the prefix role1_run gives role1_run1.png first.
    std::string name = animation.def.prefix + std::to_string(i + 1) + animation.def.postfix;
    // The sheet and the recorded animation share one picture, which finish() uses again for the
    // companion sheet.
    auto picture = std::make_shared<const Canvas>(std::move(frames[i]));
    target.add(name, picture);
    animation.frames.emplace_back(name, picture);
  }
  // Taken only now because sheet() locks the same mutex, and holding it during that call would
  // deadlock.
  std::lock_guard<std::mutex> lock(mutex_);
  animations_.push_back(std::move(animation));
}

void ArtBook::image(const std::string& path, const Canvas& picture) {
  std::string bytes = endsWith(path, ".jpg") ? picture.jpeg(90) : picture.png();
  // An encoder that returns no bytes counts as a failure, and no file is written.
  if (bytes.empty() || !writeAsset(context_, path, bytes)) fail();
}

void ArtBook::document(const std::string& path, const std::string& text) {
  if (!writeAsset(context_, path, text)) fail();
}

std::string ArtBook::animationDocument(const AnimationDef& def, int count) {
  std::string prefix = def.prefix.empty() ? def.name : def.prefix;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<Setting version=\"1.0\" corp=\"ostrevane\" date=\"2013/1/26\">\n";
  // The range from 1 to count matches the frame names that animation() gives out.
  out += "  <start>1</start>\n  <end>" + std::to_string(count) + "</end>\n";
  out += "  <prefix>" + prefix + "</prefix>\n  <postfix>" + def.postfix + "</postfix>\n";
  out += "  <frameTime>" + number(def.frameTime) + "</frameTime>\n";
  out += "  <loops>" + std::to_string(def.loops) + "</loops>\n";
  out += "  <scale>" + number(def.scale) + "</scale>\n";
  if (!def.firstFrame.empty()) out += "  <firstFrame>" + def.firstFrame + "</firstFrame>\n";
  out += "</Setting>\n";
  return out;
}

bool ArtBook::finish() {
  // Owns the companion sheets until the end of the function, since the jobs hold only plain
  // pointers to them.
  std::vector<std::unique_ptr<SpriteSheet>> companions;
  for (const Animation& animation : animations_) {
    std::string base = animation.def.folder + animation.def.name + "/" + animation.def.name;
    document(base + ".xml", animationDocument(animation.def, int(animation.frames.size())));
    auto companion = std::make_unique<SpriteSheet>(base + ".plist", base + ".png");
    for (const auto& [name, picture] : animation.frames) companion->add(name, picture);
    companions.push_back(std::move(companion));
  }
  std::vector<const SpriteSheet*> all;
  for (const auto& [base, sheet] : sheets_) all.push_back(sheet.get());
  for (const auto& companion : companions) all.push_back(companion.get());
  // Largest sheets first, so the long jobs start early.
  std::stable_sort(all.begin(), all.end(),
                   [](const SpriteSheet* a, const SpriteSheet* b) { return a->frames().size() > b->frames().size(); });
  std::vector<std::function<void()>> jobs;
  for (const SpriteSheet* sheet : all) {
    jobs.push_back([this, sheet] {
      if (!sheet->write(context_)) fail();
    });
  }
  // Returns after all workers have been joined, so the flag read next covers every sheet.
  runAll(jobs);
  return ok();
}

void ArtBook::fail() {
  std::lock_guard<std::mutex> lock(mutex_);
  ok_ = false;
}

bool ArtBook::ok() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ok_;
}

}  // namespace assetgen
