/*
 * Helpers for screen scaling, time, rectangle and circle tests, text and file checks, and
 * pseudo-random numbers. Many results come back through reference parameters, which the overlap
 * tests can leave unwritten when they return false. What persists between calls is the two time
 * marks, the cached resource directory and the global random seed.
 */
#include "game/world/Utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/content/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "game/services/SysSetting.h"

using stage::Rect;
using stage::Vec2;

// ---- 1. UI design space

void getSmartAdaptInfo(float& scale, Vec2& origin, stage::Size& size) {
  // size is both input and output: a width of 0 means 1280, and the height is always recomputed
  // from the window's shape. A 1920 x 1080 window with width 0 gives 1280 x 720 at scale 1.5.
  stage::Size window = stage::Director::shared().getWinSize();
  float width = size.width == 0 ? 1280.0f : size.width;
  size.width = width;
  size.height = window.width > 0 ? width * window.height / window.width : 0;
  scale = window.width / width;
  origin = Vec2(0, 0);
}

// ---- 2. Time

void getCurrDate(int& year, int& month, int& day) {
  int64_t seconds, micros;
  stage::Clock::now(seconds, micros);
  time_t t = static_cast<time_t>(seconds);
  tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0.
  year = local.tm_year + 1900;
  month = local.tm_mon + 1;
  day = local.tm_mday;
}

void getCurrSystemTime(long& sec, long& usec) {
  int64_t seconds, micros;
  stage::Clock::now(seconds, micros);
  sec = static_cast<long>(seconds);
  usec = static_cast<long>(micros);
}

namespace {

// Milliseconds since the previous call through this mark; -1 on the first call.
long millisecondsSince(double& mark) {
  double now = stage::Clock::now();
  long elapsed = mark < 0 ? -1 : std::lround((now - mark) * 1000.0);
  mark = now;
  return elapsed;
}

}  // namespace

long getSepCurrSystemTime() {
  static double mark = -1;
  // The first call's -1 becomes 0, as does a negative span if the clock was set back.
  return std::max(0L, millisecondsSince(mark));
}

void logCurrSystemTime(int n) {
  // One mark serves every n, so the logged time runs from the previous call whatever its number;
  // the first call logs nothing.
  static double mark = -1;
  long elapsed = millisecondsSince(mark);
  if (elapsed >= 0) stage::Log::format("difftime%d=%ld", n, elapsed);
}

// ---- 3. Rectangles and circles

Vec2 rectCenter(const Rect& rect) { return {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2}; }

void getWorldRect(stage::Node* node, Rect& out) {
  const stage::Size& size = node->getContentSize();
  Vec2 a = node->convertToWorldSpace({0, 0});
  Vec2 b = node->convertToWorldSpace({size.width, size.height});
  // A flipped node swaps its corners; min and fabs keep the origin at the lower left and the size
  // positive.
  out = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool careClickPoint(stage::Node* node, Vec2 point) {
  Rect world;
  getWorldRect(node, world);
  return world.containsPoint(point);
}

bool getIntersectRect(const Rect& a, const Rect& b, Rect& out) {
  if (!a.intersectsRect(b)) return false;
  float x = std::max(a.minX(), b.minX());
  float y = std::max(a.minY(), b.minY());
  out = Rect(x, y, std::min(a.maxX(), b.maxX()) - x, std::min(a.maxY(), b.maxY()) - y);
  return true;
}

void getMergeRect(const Rect& a, const Rect& b, Rect& out) { out = a.unionWith(b); }

// r is the whole reach, not one circle's radius. out can be written even when the answer is false:
// for r 10 and an offset of (8, 8) it gets about 11.3.
bool isCircleConflict(Vec2 p, Vec2 q, float r, float& out) {
  if (std::fabs(p.x - q.x) > r || std::fabs(p.y - q.y) > r) return false;
  out = p.distance(q);
  return r > out;
}

bool isCircleConflictFast(Vec2 p, Vec2 q, float r1, float r2) {
  float dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
  if (dx <= std::max(r1, r2) && dy <= std::max(r1, r2)) return true;
  float reach = r1 + r2;
  if (dx > reach || dy > reach) return false;
  // Comparing squares spares the square root: radii 3 and 4 with an offset of (5, 4) give 41 <=
  // 49, a hit.
  return dx * dx + dy * dy <= reach * reach;
}

// ---- 4. Text and files

void parseIntFromString(const std::string& text, std::vector<int>& list) {
  size_t i = 0;
  while (i < text.size()) {
    size_t comma = text.find(',', i);
    if (comma == std::string::npos) break;  // a last piece without a comma is no number
    // Numbers are appended without clearing list, and an empty piece counts as 0: "3,,7," adds 3,
    // 0, 7.
    list.push_back(std::atoi(text.substr(i, comma - i).c_str()));
    i = comma + 1;
  }
}

bool isFileExist(const std::string& path) {
  if (!stage::Files::shared().exists(path)) return false;
  std::optional<std::vector<uint8_t>> bytes = stage::Files::shared().readBytes(path);
  // An empty file counts as missing, which is why the contents are read.
  return bytes && !bytes->empty();
}

bool isResourceFileExist(const std::string& name) {
  std::string full = stage::Files::shared().fullPath(name);
  return !full.empty() && isFileExist(full);
}

std::string getAbsoluteResourceFilePath(const std::string& name) {
  // Looked up on the first call only, so a later change of directory goes unnoticed. No separator
  // is added before name.
  static const std::string directory = [] {
    std::string dir;
    SysSetting::getInstance()->getResourceDir(dir);
    return dir;
  }();
  return directory + name;
}

void getAbsoluteResourceRootPath(std::string& out) {
  out = stage::Files::directoryOf(stage::Files::shared().fullPath("Setting.xml"));
}

long getFileSize(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  std::fseek(file, 0, SEEK_END);
  long size = std::ftell(file);
  std::fclose(file);
  return size;
}

bool isMailAddress(const std::string& text) {
  size_t at = text.find('@');
  // Exactly one @ with text on both sides: "a@b" passes, "a@b@c" does not.
  return at != std::string::npos && at != 0 && at + 1 != text.size() && text.find('@', at + 1) == std::string::npos;
}

// ---- 5. Random

int lcgStep(uint32_t& state) {
  // Unsigned arithmetic wraps modulo 2^32, so a given state always yields the same sequence. The
  // draw is bits 16 to 30, from 0 to 32767; state 0 becomes 12345 and draws 0.
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) & 0x7fff);
}

namespace {
uint32_t globalSeed = 0;
}

void mysrand(uint32_t seed) { globalSeed = seed; }

int myrand() { return lcgStep(globalSeed); }
