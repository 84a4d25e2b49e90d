/*
 * Owns a cairo surface together with a context scaled so that drawing calls use points, and
 * encodes the pixels as PNG or JPEG bytes. Painting into another context divides the content scale
 * out again, and cropping is that same painting with a negative offset. Both encoders flush cairo
 * first and then read the surface memory directly: PNG through a copy with straight alpha, JPEG
 * through an SDL surface laid over the same memory. A failed encoding is logged and comes back as
 * an empty string.
 */
#include "tools/assetgen/art/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "tools/assetgen/art/PngWriter.h"

namespace assetgen {

// The surface must be built before the context, which the member order in the class ensures. A
// width of 10.3 points at scale 2 gives ceil(20.6) = 21 pixels, while width_ keeps 10.3.
Canvas::Canvas(double width, double height, int scale)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width * scale)),
                                          static_cast<int>(std::ceil(height * scale)))),
      context_(cairo_create(surface_.get())),
      width_(width),
      height_(height),
      scale_(scale) {
  cairo_scale(context_.get(), scale, scale);
  cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
}

Canvas::Canvas(cairo_surface_t* surface, int scale)
    : surface_(surface),
      context_(cairo_create(surface)),
      width_(double(cairo_image_surface_get_width(surface)) / scale),
      height_(double(cairo_image_surface_get_height(surface)) / scale),
      scale_(scale) {
  cairo_scale(context_.get(), scale, scale);
}

int Canvas::pixelWidth() const { return cairo_image_surface_get_width(surface_.get()); }

int Canvas::pixelHeight() const { return cairo_image_surface_get_height(surface_.get()); }

void Canvas::paintInto(cairo_t* cr, double x, double y, double zoom) const {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The source is measured in pixels, so dividing by scale_ turns it back into points: 200 pixels
  // at scale 2 and zoom 1 cover 100 points.
  cairo_scale(cr, zoom / scale_, zoom / scale_);
  cairo_set_source_surface(cr, surface_.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

Canvas Canvas::cropped(double x, double y, double w, double h) const {
  Canvas part(w, h, scale_);
  // The negative offset puts point (x, y) on the new origin. Whatever falls outside the part is
  // cut off, and areas beyond this picture stay transparent.
  paintInto(part.context(), -x, -y, 1);
  return part;
}

std::string Canvas::png() const {
  cairo_surface_flush(surface_.get());
  std::vector<uint8_t> rgba = straightRgba();
  std::string bytes = PngWriter::encode(rgba.data(), pixelWidth(), pixelHeight(), pixelWidth() * 4);
  if (bytes.empty()) stage::Log::format("Canvas::png,error,cannot encode %dx%d picture", pixelWidth(), pixelHeight());
  return bytes;
}

// Cairo keeps premultiplied 0xAARRGGBB words; PNG wants straight R G B A bytes.
// Rounds as cairo's own PNG writer does.
std::vector<uint8_t> Canvas::straightRgba() const {
  // The stride is in bytes and may exceed width * 4, so rows are located by it and not by the
  // width.
  int width = pixelWidth(), height = pixelHeight(), stride = cairo_image_surface_get_stride(surface_.get());
  const uint8_t* data = cairo_image_surface_get_data(surface_.get());
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  uint8_t* out = rgba.data();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x, out += 4) {
      uint32_t pixel = row[x], alpha = pixel >> 24;
      // Skipping avoids a division by zero, and the vector's initial zeros already stand for a
      // transparent pixel. The loop header still advances out.
      if (alpha == 0) continue;
      // Channels 0, 1, 2 shift by 16, 8, 0 for red, green, blue. With alpha 128 a stored 64
      // becomes (64 * 255 + 64) / 128 = 128.
      for (int channel = 0; channel < 3; ++channel)
        out[channel] = static_cast<uint8_t>(((pixel >> (16 - 8 * channel) & 0xff) * 255 + alpha / 2) / alpha);
      out[3] = static_cast<uint8_t>(alpha);
    }
  }
  return rgba;
}

std::string Canvas::jpeg(int quality) const {
  cairo_surface_flush(surface_.get());
  // SDL borrows cairo's memory here without copying, so freeing this surface leaves the pixels
  // alone. For opaque pixels premultiplied and straight values are equal, so no conversion is
  // needed.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(surface_.get()), pixelWidth(), pixelHeight(), 32,
      cairo_image_surface_get_stride(surface_.get()), SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* memory = SDL_AllocRW();
  std::string bytes;
  if (pixels) {
    // Encode into a growing buffer through a small write call-back.
    memory->hidden.unknown.data1 = &bytes;
    // Lambdas used as C call-backs cannot capture, hence the string travels in data1. The result
    // counts items, not bytes.
    memory->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
      static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
      return count;
    };
    // The encoder closes the stream because it is called with 1 as its third argument, so the
    // stream is freed here and the success path must not free it again.
    memory->close = [](SDL_RWops* context) -> int {
      SDL_FreeRW(context);
      return 0;
    };
    memory->seek = [](SDL_RWops* context, Sint64, int) -> Sint64 {
      return Sint64(static_cast<std::string*>(context->hidden.unknown.data1)->size());
    };
    memory->size = [](SDL_RWops* context) -> Sint64 {
      return Sint64(static_cast<std::string*>(context->hidden.unknown.data1)->size());
    };
    // A failure may leave a partial file in the buffer; clearing it makes an empty string the one
    // sign of failure.
    if (IMG_SaveJPG_RW(pixels, memory, 1, quality) != 0) bytes.clear();
    SDL_FreeSurface(pixels);
  } else {
    SDL_FreeRW(memory);
  }
  if (bytes.empty()) stage::Log::format("Canvas::jpeg,error,cannot encode %dx%d picture", pixelWidth(), pixelHeight());
  return bytes;
}

}  // namespace assetgen
