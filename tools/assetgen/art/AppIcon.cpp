/*
 * Draws the program's icon anew for each listed size and stores it as a PNG in that size's folder.
 * The picture is built from back to front: sky tile, hill, coin, then the head. All shapes use the
 * coordinates of the 64-point square. Writing stops at the first file that fails, and icons
 * already written stay in place.
 */
#include "tools/assetgen/art/AppIcon.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/HeroRig.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

namespace {

// The icon is drawn on a 64-point square; the canvas scale gives the pixel size.
constexpr double kSide = 64;

void tile(cairo_t* cr) {
  kit::roundedRect(cr, 2, 2, kSide - 4, kSide - 4, 12);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 2, 0, kSide - 2);
  cairo_pattern_add_color_stop_rgb(sky, 0, palette::kSkyTop.r, palette::kSkyTop.g, palette::kSkyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, palette::kSky.r, palette::kSky.g, palette::kSky.b);
  cairo_set_source(cr, sky);
  // The path is kept after filling because the outline below still needs it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  kit::outline(cr, 2.5);
}

// The grass runs to the full edge of the square, so it is clipped to the tile's rounded shape.
// Save and restore keep that clip from affecting the coin and the head.
void hill(cairo_t* cr) {
  cairo_save(cr);
  kit::roundedRect(cr, 2, 2, kSide - 4, kSide - 4, 12);
  cairo_clip(cr);
  cairo_move_to(cr, 0, 50);
  cairo_curve_to(cr, 18, 40, 44, 42, kSide, 48);
  cairo_line_to(cr, kSide, kSide);
  cairo_line_to(cr, 0, kSide);
  cairo_close_path(cr);
  kit::shade(cr, palette::kGrass, 1.5);
  cairo_restore(cr);
}

void coin(cairo_t* cr) {
  kit::glow(cr, 47, 18, 14, palette::kGold, 0.6);
  kit::ellipse(cr, 47, 18, 9, 9);
  kit::shadeRadial(cr, palette::kGold, 1.8);
  kit::star(cr, 47, 18, 5, 2.2, 5);
  kit::shadeFlat(cr, palette::kGoldDark, 0.8);
}

Canvas drawIcon(int pixels) {
  // Canvas takes an integer scale; draw at the next whole scale and let cairo
  // reduce it when the size is not a multiple of the 64-point design.
  int scale = (pixels + static_cast<int>(kSide) - 1) / static_cast<int>(kSide);
  Canvas big(kSide, kSide, scale);
  cairo_t* cr = big.context();
  tile(cr);
  hill(cr);
  coin(cr);
  HeroPose pose;
  pose.face = Face::Determined;
  HeroRig(1).drawHead(cr, 29, 36, 1.15, pose);
  // Size 128 is drawn at scale 2 and returned here. Size 24 rounds up to scale 1, is drawn 64
  // pixels wide and is then reduced by 24 / 64 = 0.375.
  if (big.pixelWidth() == pixels) return big;
  Canvas exact(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels), 1);
  double zoom = static_cast<double>(pixels) / big.pixelWidth();
  cairo_t* out = exact.context();
  // The scale has to come before the source, since cairo ties a source to the transformation in
  // force when it is set.
  cairo_scale(out, zoom, zoom);
  cairo_set_source_surface(out, big.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(out), CAIRO_FILTER_BEST);
  cairo_paint(out);
  cairo_surface_flush(exact.surface());
  return exact;
}

}  // namespace

const std::vector<int>& appIconSizes() {
  static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

bool writeAppIcons(const std::string& dir, const std::string& name) {
  for (int size : appIconSizes()) {
    std::string side = std::to_string(size);
    std::filesystem::path folder = std::filesystem::path(dir) / "hicolor" / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file(folder / (name + ".png"), std::ios::binary | std::ios::trunc);
    file << drawIcon(size).png();
    if (!file.good()) {
      std::fprintf(stderr, "quenz-assetgen: cannot write the %s icon in %s\n", side.c_str(), folder.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace assetgen
