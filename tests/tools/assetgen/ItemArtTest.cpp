// The generated pictures of the run's items as the game loads them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/assetgen/art/HeroRig.h"

namespace assetgen {
namespace {

// The share of opaque pixels of the PNG at path within a few levels of colour.
double shareOfColour(const std::string& path, Rgb colour) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << path;
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  auto near = [](uint32_t level, double wanted) { return std::abs(static_cast<int>(level) - wanted * 255) <= 24; };
  int opaque = 0, matching = 0;
  for (int y = 0; data && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      if (pixel >> 24 != 255) continue;
      ++opaque;
      matching += near(pixel >> 16 & 255, colour.r) && near(pixel >> 8 & 255, colour.g) && near(pixel & 255, colour.b);
    }
  }
  cairo_surface_destroy(surface);
  return opaque ? static_cast<double>(matching) / opaque : 0;
}

// Every role rides the eat-gold rocket, so its rider wears none of the roles' colours.
TEST(ItemArtTest, TheRocketRiderBelongsToNoRole) {
  const std::string root = QUENZ_TEST_ASSETS;
  for (const char* picture : {"/quenz/role/eatgoldrole.png", "/quenz/effect/eatgoldeffect/eatgoldeffect4.png"}) {
    for (int role = 1; role <= 4; ++role) {
      EXPECT_LT(shareOfColour(root + picture, HeroRig(role).colour()), 0.005) << picture << ", role " << role;
    }
  }
}

}  // namespace
}  // namespace assetgen
