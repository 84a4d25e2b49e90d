#pragma once
// Pictures kept at the size they are drawn at. Nearly every picture of a frame
// is drawn scaled (the art is made at twice the size it is shown) and the same
// way frame after frame, so the software back end scales each such rectangle
// once, into a copy of the rectangle's size (tint included), and draws that copy
// with a whole-pixel shift, the cheapest path there is. The copy holds the very
// pixels direct drawing gives: the same samples of the same map. Copies unused
// for a while are dropped (their memory goes back to the system), and the total
// size is capped. Pictures that are drawn into are never copied. use() runs on
// one thread; make() paints the copies use() asked for on the pool, before any
// band reads them.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/SoftDrawPlan.h"

namespace stage {

class WorkerPool;

class ScaledPictures {
 public:
  // Points op at a copy of what it draws, at its size, when that is worth it: the
  // copy is made by the next make(). Leaves op as it is otherwise.
  void use(SoftDrawPlan::Op* op);
  // Paints the copies asked for since the last make(), then drops those unused for long.
  void make(WorkerPool& pool);

 private:
  // What a copy shows: the picture, its pixels, the map from the copy's pixels
  // (in pixman's fixed point) and the tint.
  struct Key {
    uint64_t picture;
    int source[4];
    int width, height;
    int32_t map[6];
    uint32_t tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Copy {
    SoftDrawPlan::Picture picture;
    SoftDrawPlan::Op op;  // how to paint it
    uint64_t lastUsed = 0;
  };

  void dropUnused();
  void handBackDropped();

  std::unordered_map<Key, std::unique_ptr<Copy>, KeyHash> copies_;
  std::vector<Copy*> pending_;
  uint64_t frame_ = 0;
  size_t pixels_ = 0;
  // Pixels of the copies dropped since malloc last gave its free pages back.
  size_t droppedPixels_ = 0;
};

}  // namespace stage
