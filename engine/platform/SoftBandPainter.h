#pragma once
// Paints the ops of a SoftDrawPlan that touch one band of rows of a 32-bit
// premultiplied ARGB frame, with pixman: pictures are sampled bilinearly through
// the op's pixel map, tinted and faded by its colour, and blended over (alpha)
// or added to (additive) the frame. Each band has a painter of its own (it keeps
// scratch pixels for tinted pictures), so bands can be painted on several
// threads at once; the result does not depend on which thread paints a band.
#include <cstdint>
#include <vector>

#include "engine/platform/SoftDrawPlan.h"

typedef union pixman_image pixman_image_t;

namespace stage {

class SoftBandPainter {
 public:
  // The frame being painted: width x height pixels, rows width apart.
  struct Frame {
    uint32_t* pixels;
    int width, height;
  };

  // A source image and the offset of its pixels from the output's (a whole-pixel
  // shift is given as an offset: pixman's fastest paths take no transform).
  struct Source {
    pixman_image_t* image;
    int dx, dy;
  };

  // Paints band (rows [top, bottom)) of frame from plan (built from queue).
  void paint(const SoftDrawPlan& plan, const RenderQueue& queue, const Frame& frame, int band, int top, int bottom);
  // Paints the rectangle op (over its box, from (0, 0)) into a picture of the
  // box's size, replacing what was there: its colour tints, its alpha is ignored.
  void paintCopy(const SoftDrawPlan::Op& op, SoftDrawPlan::Picture* into);

 private:
  void paintPicture(const SoftDrawPlan& plan, const SoftDrawPlan::Op& op, const SoftDrawPlan::Box& box);
  // Blends source (already mapped) over box, faded by the op's alpha.
  void composite(const SoftDrawPlan::Op& op, const Source& source, const SoftDrawPlan::Box& box);
  // Limits drawing to box; an empty box lifts the limit.
  void clipTo(const SoftDrawPlan::Box& box);
  void paintSolid(const SoftDrawPlan::Op& op, const SoftDrawPlan::Box& box);
  void paintTriangles(const SoftDrawPlan& plan, const RenderQueue& queue, const SoftDrawPlan::Op& op,
                      const SoftDrawPlan::Box& band);
  // A copy of the source pixels that box samples, turned upright.
  struct Copy {
    int lo[2], hi[2];  // the source pixels copied, along x and y of the op's source box
    int axis[2];       // the source axis each axis of the copy runs along (0: x, 1: y)
    int sign[2];       // +1 where it runs the same way, -1 against it
    int width = 0, height = 0;
    SoftDrawPlan::PixelMap map;  // output pixels to the copy's pixels
  };
  // The op's source sampled through map over box, as a pixman image: the
  // picture's own pixels where they stand upright and untinted; otherwise a copy
  // in scratch_ of the part box needs, tinted by the colour (and, with fade,
  // faded by its alpha), flipped and turned so that pixman's scaling fast paths
  // apply.
  Source sourceImage(const SoftDrawPlan::Op& op, const SoftDrawPlan::PixelMap& map, const SoftDrawPlan::Box& box,
                     bool fade);
  static Copy copyFor(const SoftDrawPlan::Op& op, const SoftDrawPlan::PixelMap& map, const SoftDrawPlan::Box& box);
  static void copyPixels(const uint32_t* corner, int pitch, const Copy& copy, const uint32_t factor[4], uint32_t* out);

  // A view of the whole of picture with no transform, kept while ops of the
  // same picture follow one another (a new reference each call).
  pixman_image_t* wholeView(const SoftDrawPlan::Picture& picture);
  void dropView();

  pixman_image_t* frame_ = nullptr;
  pixman_image_t* view_ = nullptr;
  const SoftDrawPlan::Picture* viewed_ = nullptr;
  std::vector<uint32_t> scratch_;
};

}  // namespace stage
