#pragma once
// Max-rects bin packing (best short side fit): places rectangles into a bin
// without overlap, turning one a quarter when that fits better. The result
// depends only on the order and sizes given, so packing is deterministic.
#include <optional>
#include <vector>

namespace assetgen {

class MaxRectsPacker {
 public:
  struct Rect {
    int x, y, w, h;
  };
  struct Placement {
    int x, y;
    // Turned a quarter: the rectangle occupies h x w at (x, y).
    bool rotated;
  };
  struct Packing {
    int width, height;  // the bin, cropped to what is used
    std::vector<Placement> placements;  // in the order of the sizes given
  };

  MaxRectsPacker(int width, int height, bool allowRotation);

  // Places a w x h rectangle; nothing when it fits nowhere.
  std::optional<Placement> insert(int w, int h);

  // Packs every size (largest first) into the smallest of a growing series of
  // bins up to maxSide x maxSide; nothing when even that bin is too small.
  static std::optional<Packing> pack(const std::vector<Rect>& sizes, int maxSide, bool allowRotation);

 private:
  void place(const Rect& used);
  bool splitFree(const Rect& free, const Rect& used);
  void prune();

  bool allowRotation_;
  std::vector<Rect> free_;
};

}  // namespace assetgen
