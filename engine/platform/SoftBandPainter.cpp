/*
 * Draws planned ops into a pixman image laid over the caller's pixels, either one band of a frame
 * or a whole picture copy. For a band, each op's box is cut to the rows and the op goes down one
 * of three paths: solid fill, picture quad or triangle run. The picture paths first obtain a
 * source image with a pixel offset, then blend it and release their reference. A source may borrow
 * the picture's own pixels or the shared scratch buffer, which the next tinted or turned source
 * overwrites, so one source must be finished with before another is requested. The frame image and
 * the cached view last for a single call.
 */
#include "engine/platform/SoftBandPainter.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace stage {
namespace {

using Box = SoftDrawPlan::Box;

pixman_op_t toPixman(BlendMode blend) { return blend == BlendMode::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER; }

bool isWhite(Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Multiplying by 257 spreads 0..255 exactly over pixman's 16-bit range: 255 * 257 = 65535.
uint16_t wide(int channel) { return static_cast<uint16_t>(channel * 257); }

// A solid colour, premultiplied as pixman expects.
pixman_image_t* solidImage(Color c) {
  // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
  auto pre = [&](uint8_t v) { return wide((v * c.a + 127) / 255); };
  pixman_color_t color{pre(c.r), pre(c.g), pre(c.b), wide(c.a)};
  return pixman_image_create_solid_fill(&color);
}

// Sets map on image; a whole-pixel shift becomes the source's offset instead.
SoftBandPainter::Source mapped(pixman_image_t* image, const SoftDrawPlan::PixelMap& map) {
  // Bilinear samples past the border repeat the edge pixel; without this they would mix in
  // transparent black and fade the picture's rim.
  pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
  if (map.isWholeShift()) return {image, static_cast<int>(map.m[2]), static_cast<int>(map.m[5])};
  pixman_f_transform f;
  const double* m = map.m;
  f.m[0][0] = m[0], f.m[0][1] = m[1], f.m[0][2] = m[2];
  f.m[1][0] = m[3], f.m[1][1] = m[4], f.m[1][2] = m[5];
  f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
  pixman_transform t;
  pixman_transform_from_pixman_f_transform(&t, &f);
  pixman_image_set_transform(image, &t);
  pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  return {image, 0, 0};
}

// The triangle of three of the plan's vertices, in pixman's fixed point.
pixman_triangle_t triangle(const SoftDrawPlan& plan, uint32_t a, uint32_t b, uint32_t c) {
  const float* xy = plan.positions();
  auto fixed = [xy](uint32_t v) {
    return pixman_point_fixed_t{pixman_double_to_fixed(xy[2 * v]), pixman_double_to_fixed(xy[2 * v + 1])};
  };
  return {fixed(a), fixed(b), fixed(c)};
}

// A premultiplied pixel multiplied by a colour: each channel by its own factor.
uint32_t tinted(uint32_t p, const uint32_t factor[4]) {
  uint32_t out = 0;
  for (int shift = 0, c = 0; shift < 32; shift += 8, ++c) out |= (((p >> shift & 0xff) * factor[c] + 127) / 255) << shift;
  return out;
}

}  // namespace

void SoftBandPainter::paint(const SoftDrawPlan& plan, const RenderQueue& queue, const Frame& frame, int band,
                            int top, int bottom) {
  frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width, frame.height, frame.pixels, frame.width * 4);
  Box rows{0, top, frame.width, bottom};
  for (size_t k = 0; k < plan.partCount(); ++k) {
    const std::vector<SoftDrawPlan::Op>& ops = plan.part(k);
    // Band lists hold op indices in ascending order, and parts are walked in sequence, so
    // overlapping ops blend in plan order.
    for (uint32_t i : plan.opsInBand(k, band)) {
      const SoftDrawPlan::Op& op = ops[i];
      Box box = op.box.intersection(rows);
      if (box.isEmpty()) continue;
      if (op.triangles) paintTriangles(plan, queue, op, rows);
      else if (op.picture) paintPicture(plan, op, box);
      else paintSolid(op, box);
    }
  }
  pixman_image_unref(frame_);
  frame_ = nullptr;
  // The view is recognised by picture address and borrows its pixels, so it must not outlive this
  // call.
  dropView();
}

void SoftBandPainter::paintCopy(const SoftDrawPlan::Op& op, SoftDrawPlan::Picture* into) {
  frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, into->width, into->height, into->pixels.data(), into->width * 4);
  // The map is applied from the origin with no box offset added, which is why the op's box has to
  // start at (0, 0).
  Source source = sourceImage(op, op.map, op.box, false);
  pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, frame_, source.dx, source.dy, 0, 0, 0, 0,
                           into->width, into->height);
  pixman_image_unref(source.image);
  pixman_image_unref(frame_);
  frame_ = nullptr;
  dropView();
}

// The caller gets its own reference and must unref it; the cached one stays until another picture
// or dropView replaces it. Opaque pictures use the x8 format, so pixman takes alpha as full.
pixman_image_t* SoftBandPainter::wholeView(const SoftDrawPlan::Picture& picture) {
  if (viewed_ != &picture) {
    if (view_) pixman_image_unref(view_);
    pixman_format_code_t format = picture.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    view_ = pixman_image_create_bits(format, picture.width, picture.height,
                                     const_cast<uint32_t*>(picture.pixels.data()), picture.width * 4);
    viewed_ = &picture;
  }
  return pixman_image_ref(view_);
}

void SoftBandPainter::dropView() {
  if (view_) pixman_image_unref(view_);
  view_ = nullptr;
  viewed_ = nullptr;
}

SoftBandPainter::Source SoftBandPainter::sourceImage(const SoftDrawPlan::Op& op, const SoftDrawPlan::PixelMap& map,
                                                     const Box& box, bool fade) {
  const SoftDrawPlan::Picture& picture = *op.picture;
  const Box& s = op.source;
  const uint32_t* corner = picture.pixels.data() + static_cast<size_t>(s.y0) * picture.width + s.x0;
  Color c = op.color;
  bool tinted = !isWhite(c) || (fade && c.a < 255);
  const double* m = map.m;
  // Only rectangles can be turned or flipped into a plain scale by copying; other shapes count as
  // upright and leave any rotation to pixman's transform.
  bool upright = !op.rectangle || (std::fabs(m[1]) < 1e-12 && std::fabs(m[3]) < 1e-12 && m[0] > 0 && m[4] > 0);
  // The map counts from the source box, while this view starts at the picture's corner, so the
  // box's origin is added. With m[2] = -100 and s.x0 = 32, output x 110 reads picture x 42.
  if (!tinted && map.isWholeShift()) return {wholeView(picture), static_cast<int>(m[2]) + s.x0, static_cast<int>(m[5]) + s.y0};
  if (!tinted && upright) {
    pixman_format_code_t format = picture.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    // The view covers just the source box, though its stride is the whole picture's, so edge
    // padding repeats the box's own border instead of neighbouring pixels.
    pixman_image_t* view =
        pixman_image_create_bits(format, s.x1 - s.x0, s.y1 - s.y0, const_cast<uint32_t*>(corner), picture.width * 4);
    return mapped(view, map);
  }
  uint32_t a = fade ? c.a : 255;
  // Byte order of a pixel from the low end: blue, green, red, alpha.
  uint32_t factor[4] = {(c.b * a + 127) / 255, (c.g * a + 127) / 255, (c.r * a + 127) / 255, a};
  Copy copy = copyFor(op, map, box);
  scratch_.resize(static_cast<size_t>(copy.width) * copy.height);
  copyPixels(corner, picture.width, copy, factor, scratch_.data());
  pixman_image_t* image =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, copy.width, copy.height, scratch_.data(), copy.width * 4);
  return mapped(image, copy.map);
}

SoftBandPainter::Copy SoftBandPainter::copyFor(const SoftDrawPlan::Op& op, const SoftDrawPlan::PixelMap& map,
                                               const Box& box) {
  const double* m = map.m;
  // The source pixels box samples, with a pixel of margin for the filter.
  double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
  // An affine map takes its extremes at the corners, so four points bound all samples. Bit 0 of
  // corner picks x, bit 1 picks y.
  for (int corner = 0; corner < 4; ++corner) {
    double x = corner & 1 ? box.x1 : box.x0, y = corner & 2 ? box.y1 : box.y0;
    double at[2] = {m[0] * x + m[1] * y + m[2], m[3] * x + m[4] * y + m[5]};
    for (int k = 0; k < 2; ++k) lo[k] = std::min(lo[k], at[k]), hi[k] = std::max(hi[k], at[k]);
  }
  int size[2] = {op.source.x1 - op.source.x0, op.source.y1 - op.source.y0};
  Copy copy;
  for (int k = 0; k < 2; ++k) {
    // Clamping keeps at least one pixel even when the box maps wholly outside the source. Samples
    // from 10.4 to 20.6 in a 64-pixel source copy pixels 9 up to, but not including, 22.
    copy.lo[k] = std::clamp(static_cast<int>(std::floor(lo[k])) - 1, 0, size[k] - 1);
    copy.hi[k] = std::clamp(static_cast<int>(std::ceil(hi[k])) + 1, copy.lo[k] + 1, size[k]);
  }
  // Each axis of the copy follows the source axis that moves with the same
  // output axis, turned the way that makes the copy's map a plain scale.
  bool turned = op.rectangle && std::fabs(m[0]) < 1e-12;
  copy.axis[0] = turned ? 1 : 0;
  copy.axis[1] = turned ? 0 : 1;
  copy.sign[0] = op.rectangle && (turned ? m[3] : m[0]) < 0 ? -1 : 1;
  copy.sign[1] = op.rectangle && (turned ? m[1] : m[4]) < 0 ? -1 : 1;
  copy.width = copy.hi[copy.axis[0]] - copy.lo[copy.axis[0]];
  copy.height = copy.hi[copy.axis[1]] - copy.lo[copy.axis[1]];
  for (int k = 0; k < 2; ++k) {
    int from = copy.axis[k];
    // A reversed axis counts back from hi. With hi = 12 and source x = 12 - x, output 3 samples 9,
    // and 12 - 9 = 3 in the copy, so the map becomes the identity.
    double offset = copy.sign[k] > 0 ? -copy.lo[from] : copy.hi[from];
    for (int j = 0; j < 3; ++j) copy.map.m[3 * k + j] = copy.sign[k] * m[3 * from + j];
    copy.map.m[3 * k + 2] += offset;
  }
  return copy;
}

void SoftBandPainter::copyPixels(const uint32_t* corner, int pitch, const Copy& copy, const uint32_t factor[4],
                                 uint32_t* out) {
  // Where the copy's first pixel comes from, and the source steps of its axes.
  ptrdiff_t step[2], start = 0;
  for (int k = 0; k < 2; ++k) {
    int from = copy.axis[k];
    ptrdiff_t unit = from == 0 ? 1 : pitch;
    step[k] = copy.sign[k] * unit;
    // A reversed axis starts at its last pixel, hi - 1. With pitch 64, x reversed from hi = 10 and
    // y forward from lo = 2, start is 9 + 128 = 137 and the steps are -1 and 64.
    start += (copy.sign[k] > 0 ? copy.lo[from] : copy.hi[from] - 1) * unit;
  }
  bool plain = factor[0] == 255 && factor[1] == 255 && factor[2] == 255 && factor[3] == 255;
  for (int y = 0; y < copy.height; ++y) {
    const uint32_t* from = corner + start + y * step[1];
    for (int x = 0; x < copy.width; ++x, from += step[0]) *out++ = plain ? *from : tinted(*from, factor);
  }
}

void SoftBandPainter::paintPicture(const SoftDrawPlan& plan, const SoftDrawPlan::Op& op, const Box& box) {
  // Rectangles leave alpha to the mask in composite; the triangle call takes no such mask, so a
  // parallelogram's alpha is multiplied into its source here.
  Source source = sourceImage(op, op.map, box, !op.rectangle);
  if (op.rectangle) {
    composite(op, source, box);
  } else {
    // The parallelogram's own edges, smoothed at pixel size, whatever the picture's scale.
    clipTo(box);
    // For a quad op firstIndex is a vertex number, not a position in the index array as it is for
    // triangle runs.
    const uint32_t v = op.firstIndex;
    pixman_triangle_t halves[2] = {triangle(plan, v, v + 1, v + 2), triangle(plan, v + 2, v + 1, v + 3)};
    // Both halves go in one call so that their coverage is gathered in one mask and blended once,
    // leaving no seam along the shared diagonal.
    pixman_composite_triangles(toPixman(op.blend), source.image, frame_, PIXMAN_a8, source.dx, source.dy, 0, 0, 2,
                               halves);
    // Later ops draw on the same frame image, so the clip must be lifted again.
    clipTo({});
  }
  pixman_image_unref(source.image);
}

void SoftBandPainter::composite(const SoftDrawPlan::Op& op, const Source& source, const Box& box) {
  pixman_image_t* mask = nullptr;
  if (op.color.a < 255) {
    pixman_color_t alpha{0, 0, 0, wide(op.color.a)};
    mask = pixman_image_create_solid_fill(&alpha);
  }
  // pixman wants the source position of the box's corner, hence box plus offset; when the source
  // carries a transform the offset is zero and the transform takes frame coordinates.
  pixman_image_composite32(toPixman(op.blend), source.image, mask, frame_, box.x0 + source.dx, box.y0 + source.dy, 0,
                           0, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  if (mask) pixman_image_unref(mask);
}

void SoftBandPainter::clipTo(const Box& box) {
  if (box.isEmpty()) {
    pixman_image_set_clip_region32(frame_, nullptr);
    return;
  }
  pixman_region32_t region;
  pixman_region32_init_rect(&region, box.x0, box.y0, static_cast<unsigned>(box.x1 - box.x0),
                            static_cast<unsigned>(box.y1 - box.y0));
  pixman_image_set_clip_region32(frame_, &region);
  // pixman keeps its own copy of the region, so the local one can be released at once.
  pixman_region32_fini(&region);
}

void SoftBandPainter::paintSolid(const SoftDrawPlan::Op& op, const Box& box) {
  pixman_image_t* source = solidImage(op.color);
  pixman_image_composite32(toPixman(op.blend), source, nullptr, frame_, 0, 0, 0, 0, box.x0, box.y0,
                           box.x1 - box.x0, box.y1 - box.y0);
  pixman_image_unref(source);
}

// The clip cannot be empty here, which clipTo would take as no limit: paint has already skipped
// ops whose box misses the band.
void SoftBandPainter::paintTriangles(const SoftDrawPlan& plan, const RenderQueue& queue, const SoftDrawPlan::Op& op,
                                     const Box& band) {
  Box clip = op.box.intersection(band);
  clipTo(clip);
  const uint32_t* indices = queue.indices() + op.firstIndex;
  for (uint32_t i = 0; i + 3 <= op.indexCount; i += 3) {
    const uint32_t* corners = indices + i;
    SoftDrawPlan::PixelMap map;
    // Corners on a line give no map, and such a triangle covers no area, so it is skipped.
    if (op.picture && !plan.mapTriangle(queue, *op.picture, corners, op.source, &map)) continue;
    // Every triangle has its own texture map, so the source is built afresh each time, covering
    // what the whole clip box would sample.
    Source source = op.picture ? sourceImage(op, map, clip, true) : Source{solidImage(op.color), 0, 0};
    pixman_triangle_t shape = triangle(plan, corners[0], corners[1], corners[2]);
    pixman_composite_triangles(toPixman(op.blend), source.image, frame_, PIXMAN_a8, source.dx, source.dy, 0, 0, 1,
                               &shape);
    pixman_image_unref(source.image);
  }
  clipTo({});
}

}  // namespace stage
