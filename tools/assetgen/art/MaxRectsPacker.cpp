/*
 * Places rectangles in a bin by keeping a list of the largest free rectangles, which may overlap
 * one another. insert scores each free rectangle and takes the tightest, then place cuts the used
 * area out of the list through splitFree, and prune drops pieces that lie inside others. pack sits
 * on top: it tries bins of growing size, each with a fresh packer, until every size goes in.
 */
#include "tools/assetgen/art/MaxRectsPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace assetgen {

namespace {

bool contains(const MaxRectsPacker::Rect& outer, const MaxRectsPacker::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons, so rectangles that merely share an edge do not overlap and can sit side by
// side.
bool overlaps(const MaxRectsPacker::Rect& a, const MaxRectsPacker::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Score of putting w x h into a free rectangle: the shorter leftover side, then the longer.
std::pair<int, int> fitScore(const MaxRectsPacker::Rect& free, int w, int h) {
  int dx = free.w - w, dy = free.h - h;
  if (dx < 0 || dy < 0) return {INT_MAX, INT_MAX};
  return {std::min(dx, dy), std::max(dx, dy)};
}

}  // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height, bool allowRotation)
    : allowRotation_(allowRotation), free_{{0, 0, width, height}} {}

std::optional<MaxRectsPacker::Placement> MaxRectsPacker::insert(int w, int h) {
  // The comparisons below are strict, so on a tie the earlier free rectangle wins, and upright
  // wins over turned; a piece that does not fit scores INT_MAX twice and can never be chosen.
  std::pair<int, int> best{INT_MAX, INT_MAX};
  std::optional<Placement> chosen;
  for (const Rect& free : free_) {
    auto upright = fitScore(free, w, h);
    if (upright < best) {
      best = upright;
      chosen = Placement{free.x, free.y, false};
    }
    if (allowRotation_ && w != h) {
      auto turned = fitScore(free, h, w);
      if (turned < best) {
        best = turned;
        chosen = Placement{free.x, free.y, true};
      }
    }
  }
  if (chosen) place(chosen->rotated ? Rect{chosen->x, chosen->y, h, w} : Rect{chosen->x, chosen->y, w, h});
  return chosen;
}

void MaxRectsPacker::place(const Rect& used) {
  std::vector<Rect> kept;
  std::vector<Rect> previous;
  previous.swap(free_);
  for (const Rect& free : previous) {
    if (!splitFree(free, used)) kept.push_back(free);
  }
  free_.insert(free_.begin(), kept.begin(), kept.end());
  prune();
}

// Replaces a free rectangle the used one overlaps by the up to four maximal pieces around it.
bool MaxRectsPacker::splitFree(const Rect& free, const Rect& used) {
  // A 40 x 20 piece at the corner of a 64 x 64 bin leaves 24 x 64 on the right and 64 x 44 below.
  // They share the lower right, so either can take a long piece.
  if (!overlaps(free, used)) return false;
  if (used.x > free.x) free_.push_back({free.x, free.y, used.x - free.x, free.h});
  if (used.x + used.w < free.x + free.w)
    free_.push_back({used.x + used.w, free.y, free.x + free.w - used.x - used.w, free.h});
  if (used.y > free.y) free_.push_back({free.x, free.y, free.w, used.y - free.y});
  if (used.y + used.h < free.y + free.h)
    free_.push_back({free.x, used.y + used.h, free.w, free.y + free.h - used.y - used.h});
  return true;
}

void MaxRectsPacker::prune() {
  std::vector<bool> dropped(free_.size(), false);
  for (size_t i = 0; i < free_.size(); ++i) {
    for (size_t j = 0; j < free_.size() && !dropped[i]; ++j) {
      if (i != j && !dropped[j] && contains(free_[j], free_[i])) {
        // Of two equal rectangles keep the first.
        bool equal = contains(free_[i], free_[j]);
        if (!equal || j < i) dropped[i] = true;
      }
    }
  }
  std::vector<Rect> kept;
  for (size_t i = 0; i < free_.size(); ++i) {
    if (!dropped[i]) kept.push_back(free_[i]);
  }
  free_.swap(kept);
}

std::optional<MaxRectsPacker::Packing> MaxRectsPacker::pack(const std::vector<Rect>& sizes, int maxSide,
                                                            bool allowRotation) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::max(sizes[a].w, sizes[a].h) > std::max(sizes[b].w, sizes[b].h);
  });
  long area = 0;
  for (const Rect& size : sizes) area += long(size.w) * size.h;
  // Bins run 64 x 32, 64 x 64, 128 x 64 and so on. Three 40 x 40 squares cover 4800, so the first
  // two (2048 and 4096) are skipped; 128 x 64 takes them in a row, cropped to 120 x 40.
  for (int side = 64; side <= maxSide; side *= 2) {
    for (int height : {side / 2, side}) {
      if (long(side) * height < area) continue;
      MaxRectsPacker packer(side, height, allowRotation);
      Packing packing{0, 0, std::vector<Placement>(sizes.size())};
      bool all = true;
      for (size_t index : order) {
        auto placement = packer.insert(sizes[index].w, sizes[index].h);
        if (!placement) {
          all = false;
          break;
        }
        // Sizes are placed largest first but stored under their original index.
        packing.placements[index] = *placement;
        bool turned = placement->rotated;
        packing.width = std::max(packing.width, placement->x + (turned ? sizes[index].h : sizes[index].w));
        packing.height = std::max(packing.height, placement->y + (turned ? sizes[index].w : sizes[index].h));
      }
      if (all) return packing;
    }
  }
  return std::nullopt;
}

}  // namespace assetgen
