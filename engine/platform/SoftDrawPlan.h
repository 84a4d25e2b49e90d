#pragma once
// The software back end's reading of a RenderQueue: every quad and triangle run
// of the queue's batches turned into a drawing operation in output pixels, with
// the pixels it may touch (clip and viewport applied) and, for pictures, the
// affine map from output pixels back to the picture's pixels. Long batches are
// cut into pieces at points the walk over them passes anyway and the pieces are
// planned on a WorkerPool, each into a part of its own, so the ops and their
// order are those of one walk whatever the threads do. Afterwards the plan is
// read-only, so several threads can paint disjoint bands of the output from it
// at once (SoftBandPainter).
//
// Quads whose corners form an axis-aligned rectangle (flipped or quarter-turned
// pictures included) have their edges moved to whole pixels, each on its own,
// so quads that meet at a fractional pixel leave no gap and an unscaled picture
// is copied texel for texel. Other quads are drawn as parallelograms with
// edges smoothed at pixel size; what is neither goes through the triangle path, which takes the colour
// of the run's first corner.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/platform/OutputPositions.h"
#include "engine/platform/RenderQueue.h"

namespace stage {

class Renderer;
class ScaledPictures;
class WorkerPool;

class SoftDrawPlan {
 public:
  // A picture in the back end: premultiplied 32-bit ARGB pixels, rows width apart.
  // id is unique in the process; a picture that is drawn into (a render
  // target) is never copied at another scale, as its pixels change.
  struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint64_t id = 0;
    bool drawnInto = false;
    bool opaque = false;  // every alpha is 255
  };
  // Pixels [x0, x1) x [y0, y1), origin top-left.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    Box intersection(const Box& o) const {
      return {x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    }
  };
  // The output's rows cut into count bands: band b is rows [top(b), top(b + 1)).
  struct Bands {
    int count = 1, height = 0;
    int top(int band) const { return static_cast<int>(static_cast<int64_t>(height) * band / count); }
    // The band that holds row y (held to the rows there are).
    int of(int y) const;
  };
  // Design points to output pixels: px = offsetX + x * scale, py = offsetY + (designHeight - y) * scale.
  struct Mapping {
    float scale = 1, offsetX = 0, offsetY = 0, designHeight = 0;
    Box viewport;
  };
  // Output pixel (x, y) samples the picture at (m[0] x + m[1] y + m[2], m[3] x + m[4] y + m[5]),
  // measured from the corner of the op's source box.
  struct PixelMap {
    double m[6] = {1, 0, 0, 0, 1, 0};
    // A plain shift by whole pixels (pixman's fastest paths need no transform then).
    bool isWholeShift() const;
  };
  struct Op {
    const Picture* picture = nullptr;  // null: solid colour
    Color color;
    BlendMode blend = BlendMode::Alpha;
    bool rectangle = false;  // axis-aligned: the picture's edge pixels stretch to the box's edges
    bool triangles = false;  // the queue's triangles [firstIndex, firstIndex + indexCount)
    Box box;
    Box source;  // picture pixels the op reads
    Box rect;    // a rectangle's whole box, before clipping
    PixelMap map;
    // Triangles: the queue's indices [firstIndex, firstIndex + indexCount); a
    // parallelogram: firstIndex is its first corner.
    uint32_t firstIndex = 0, indexCount = 0;
  };

  // Rebuilds the plan for queue on pool, with the ops sorted into bands;
  // textures not made by owner are skipped. With scaled, rectangles of pictures
  // are drawn from copies made at their size.
  void build(const RenderQueue& queue, const Mapping& mapping, const Renderer* owner, ScaledPictures* scaled,
             WorkerPool& pool, const Bands& bands);
  // The ops in drawing order: those of part(0), then of part(1), and so on.
  size_t partCount() const { return partCount_; }
  const std::vector<Op>& part(size_t k) const { return parts_[k].ops; }
  // Where in part(k) the ops that touch band lie, in drawing order.
  const std::vector<uint32_t>& opsInBand(size_t k, int band) const {
    return parts_[k].inBand[static_cast<size_t>(band)];
  }
  // The first op, or null when there is none.
  const Op* firstOp() const;
  // Every vertex of the queue in output pixels (x, y pairs).
  const float* positions() const { return positions_.xy(); }
  // The batches that had something to draw.
  size_t batchesDrawn() const { return batchesDrawn_; }
  // The map from the triangle (a, b, c: indices of vertices) to picture pixels
  // over source; false when the triangle has no area.
  bool mapTriangle(const RenderQueue& queue, const Picture& picture, const uint32_t corners[3], const Box& source,
                   PixelMap* map) const;

 private:
  // A stretch of one batch's indices, planned as the walk over the whole batch would plan it.
  struct Span {
    const Picture* picture;
    BlendMode blend;
    Box clip;
    uint32_t firstIndex, indexCount;
  };

  // Adds the batch's spans, cut where the walk starts a quad, about kSpanIndices apart.
  void addSpans(const RenderQueue& queue, const RenderQueue::Batch& batch, const Picture* picture, const Box& clip);
  // Groups the spans into pieces of about the same number of indices.
  void cutPieces();
  void planSpan(const RenderQueue& queue, const Span& span, std::vector<Op>& ops) const;
  // Adds the quad whose first corner is vertex; false when it is no parallelogram of one colour.
  bool addQuad(const RenderQueue& queue, uint32_t vertex, const Picture* picture, BlendMode blend, const Box& clip,
               std::vector<Op>& ops) const;
  void addTriangles(const RenderQueue& queue, uint32_t firstIndex, uint32_t count, const Picture* picture,
                    BlendMode blend, const Box& clip, std::vector<Op>& ops) const;
  // Points the rectangles of pictures at their scaled copies, op by op in drawing order.
  void useScaledCopies(ScaledPictures& scaled);

  std::vector<Span> spans_;
  std::vector<size_t> pieceEnds_;  // piece k holds spans_[pieceEnds_[k - 1], pieceEnds_[k])
  // The ops of one piece, and where those that touch each band lie among them.
  struct Part {
    std::vector<Op> ops;
    std::vector<std::vector<uint32_t>> inBand;
  };
  // Sorts the part's ops into bands.
  static void bin(Part& part, const Bands& bands);

  std::vector<Part> parts_;  // one per piece; the first partCount_ are this plan's
  size_t partCount_ = 0;
  OutputPositions positions_;
  size_t batchesDrawn_ = 0;
};

}  // namespace stage
