/*
 * Computes coin positions from fixed formulas and writes them as a tile map with three object
 * groups. The pattern number selects a layout in groups(), which places coins by their centres in
 * points. write() then wraps the groups in a map sized in tiles and hands over the scale
 * separately, so the layouts stay free of pixel sizes.
 */
#include "tools/assetgen/data/GoldPatternBuilder.h"

#include <cmath>

#include "tools/assetgen/data/TmxWriter.h"

namespace assetgen {

namespace {

// Turns a centre into the box corner that the map object stores: centre (560, 225) gives corner
// (545, 210) with sides of 30.
TmxObject coinAt(double x, double y) {
  double half = GoldPatternBuilder::kCoinSize / 2;
  return {x - half, y - half, GoldPatternBuilder::kCoinSize, GoldPatternBuilder::kCoinSize};
}

void line(std::vector<TmxObject>& coins, double x, double y, int count, double step) {
  for (int i = 0; i < count; ++i) coins.push_back(coinAt(x + step * i, y));
}

}  // namespace

std::vector<TmxObjectGroup> GoldPatternBuilder::arch() {
  TmxObjectGroup outer{"gold1", {}}, inner{"gold2", {}}, runway{"gold3", {}};
  const int count = 15;
  for (int i = 0; i < count; ++i) {
    // t runs from 0 to 1 inclusive, so coins sit 70 points apart from x 560 to 1540 and the middle
    // one (i = 7) peaks at y 345.
    double t = static_cast<double>(i) / (count - 1);
    double x = 560 + 980 * t;
    double y = 225 + 120 * std::sin(M_PI * t);
    outer.objects.push_back(coinAt(x, y));
    if (i >= 3 && i < count - 3) inner.objects.push_back(coinAt(x, y + 50));
  }
  line(runway.objects, 200, 225, 5, 60);
  return {outer, inner, runway};
}

std::vector<TmxObjectGroup> GoldPatternBuilder::diamond() {
  TmxObjectGroup outer{"gold1", {}}, inner{"gold2", {}}, wings{"gold3", {}};
  const double cx = 960, cy = 315;
  for (int i = 0; i < 16; ++i) {
    double angle = 2 * M_PI * i / 16;
    double c = std::cos(angle), s = std::sin(angle);
    double scale = 1 / (std::fabs(c) + std::fabs(s));  // a diamond, not a circle
    // The scale puts each point on |x| + |y| = 1. At 45 degrees both parts become 0.5, so the coin
    // lies 125 across and 45 up from the centre.
    outer.objects.push_back(coinAt(cx + 250 * c * scale, cy + 90 * s * scale));
    if (i % 2 == 0) inner.objects.push_back(coinAt(cx + 120 * c * scale, cy + 45 * s * scale));
  }
  inner.objects.push_back(coinAt(cx, cy));
  line(wings.objects, 420, 250, 4, 60);
  line(wings.objects, 1320, 250, 4, 60);
  return {outer, inner, wings};
}

std::vector<TmxObjectGroup> GoldPatternBuilder::stairs() {
  TmxObjectGroup up{"gold1", {}}, top{"gold2", {}}, down{"gold3", {}};
  // The last step starts at (900, 390) and ends at x 1020, just short of the top run at 1100.
  for (int step = 0; step < 4; ++step) line(up.objects, 300 + 200 * step, 225 + 55 * step, 3, 60);
  line(top.objects, 1100, 405, 8, 60);
  for (int step = 0; step < 3; ++step) line(down.objects, 1600 + 100 * step, 350 - 60 * step, 2, 45);
  return {up, top, down};
}

std::vector<TmxObjectGroup> GoldPatternBuilder::groups(int n) {
  switch (n) {
    case 5:
      return arch();
    case 6:
      return diamond();
    default:
      return stairs();
  }
}

bool GoldPatternBuilder::write(const AssetContext& context, int n) {
  TmxMap map;
  map.tilePixels = 64;
  // At scale 1 this is 30 by 10 tiles.
  map.widthTiles = 1920 * context.scale / map.tilePixels;
  map.heightTiles = 640 * context.scale / map.tilePixels;
  map.groups = groups(n);
  return writeAsset(context, "quenz/scene/gold" + std::to_string(n) + ".tmx", TmxWriter::map(map, context.scale));
}

}  // namespace assetgen
