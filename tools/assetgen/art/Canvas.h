#pragma once
// A cairo picture sized in points and drawn at the content scale: the context is
// pre-scaled, so every drawing call speaks points with y growing downwards.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

class Canvas {
 public:
  // A transparent picture of width x height points (rounded up to whole pixels).
  Canvas(double width, double height, int scale);
  // Wraps a surface already drawn in pixels (takes ownership).
  Canvas(cairo_surface_t* surface, int scale);

  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  double width() const { return width_; }
  double height() const { return height_; }
  int scale() const { return scale_; }
  int pixelWidth() const;
  int pixelHeight() const;

  // Paints this picture into another context (in its points) with the top left
  // at (x, y), zoomed by `zoom`.
  void paintInto(cairo_t* cr, double x, double y, double zoom) const;

  // A copy of the part of this picture at (x, y) of w x h points.
  Canvas cropped(double x, double y, double w, double h) const;

  // The picture as banded PNG bytes (PngWriter: the same pixels give the same bytes).
  std::string png() const;
  // The picture as baseline JPEG bytes (opaque pictures only); empty on failure.
  std::string jpeg(int quality) const;

 private:
  // The pixels as straight RGBA bytes, rows packed.
  std::vector<uint8_t> straightRgba() const;

  struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
  };
  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
  std::unique_ptr<cairo_t, ContextRelease> context_;
  double width_;
  double height_;
  int scale_;
};

}  // namespace assetgen
