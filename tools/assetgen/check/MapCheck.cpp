/*
 * Loads tile maps and compares their sizes, objects and drawn tiles with the geometry of a run.
 * Every map passes through load(), which also checks its tilesets and keeps the map alive for the
 * life of the checker. runMaps() records the height of each ground it finds, and goldPatterns()
 * turns those heights and jumpHeight() into the band where coins may lie, so it has to run after
 * runMaps(). A failed test is reported and the work goes on wherever the remaining tests still
 * have their data.
 */
#include "tools/assetgen/check/MapCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/TmxParser.h"

namespace assetgen {

namespace {

constexpr double kRunWidth = 1920, kRunHeight = 640;
constexpr double kWidestView = 1517;   // 640 x 21 / 9 + a little: the widest window the game meets
constexpr double kLowestCoinRow = 300;  // the built-in coin layouts put no coin lower
// The hero's body above its feet, a little less than the smallest hero: a coin
// this far above the top of the jump is still caught.
constexpr double kHeroBody = 60;

// %g drops trailing zeros, so a message says 1920 and not 1920.000000.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string numbered(const char* prefix, int n, const char* suffix) { return prefix + std::to_string(n) + suffix; }

// Tiles a tileset image holds, by the map's tile size, spacing and margin.
int capacity(const stage::TmxTileset& tileset, const stage::DecodedImage& image, float scale) {
  // A row of n tiles takes n tile widths, n - 1 spacings and two margins, so adding one spacing
  // makes the length divisible by tile plus spacing. With 256 points, tiles of 32, spacing 2 and
  // margin 1, 256.01 / 34 gives 7 columns. The 0.01 keeps an exact fit from being rounded down to
  // one tile less.
  double width = image.width / scale, height = image.height / scale;
  int columns = static_cast<int>((width - 2 * tileset.margin + tileset.spacing + 0.01) /
                                 (tileset.tileSize.width + tileset.spacing));
  int rows = static_cast<int>((height - 2 * tileset.margin + tileset.spacing + 0.01) /
                              (tileset.tileSize.height + tileset.spacing));
  // Each factor is clamped on its own, because two negative counts would multiply to a positive
  // capacity.
  return std::max(0, columns) * std::max(0, rows);
}

// Allows half a point beyond each edge for rounding.
bool inside(const stage::TmxObject& object, double width, double height) {
  return object.x >= -0.5 && object.y >= -0.5 && object.x + object.width <= width + 0.5 &&
         object.y + object.height <= height + 0.5;
}

}  // namespace

// Replays the jump step by step instead of using a formula, because gravity itself grows. The
// first step leaves a speed of 780 and adds 13 points. After 29 steps the speed is 17 and the
// height about 207.8; the 30th step brings the speed to -17.5 and lowers the hero, so the highest
// value is kept apart from the last one.
double MapCheck::jumpHeight() {
  // The hero's controller: 800 up, gravity 20 taken off every step and growing by 0.5.
  double speed = 800, gravity = 20, height = 0, highest = 0;
  while (speed > 0) {
    speed -= gravity;
    gravity += 0.5;
    height += speed / 60;
    highest = std::max(highest, height);
  }
  return highest;
}

const stage::TmxMap* MapCheck::load(const std::string& path) {
  std::shared_ptr<const stage::TmxMap> map = stage::TmxParser::load(path);
  report_.checked();
  if (!map) {
    report_.problem(path, "missing or not readable by the engine's TMX reader");
    return nullptr;
  }
  // The returned pointer is not owning. This copy of the shared pointer keeps it valid as long as
  // the checker exists.
  maps_.push_back(map);
  tilesets(path, *map);
  return map.get();
}

void MapCheck::tilesets(const std::string& path, const stage::TmxMap& map) {
  float scale = stage::Files::shared().contentScale();
  for (const stage::TmxTileset& tileset : map.tilesets) {
    std::optional<stage::DecodedImage> image = stage::ImageDecoder::load(tileset.imagePath);
    if (!image) {
      report_.problem(path, "tileset image " + tileset.imagePath + " does not load");
      continue;
    }
    if (image->width > 4096 || image->height > 4096) report_.problem(tileset.imagePath, "is larger than 4096 x 4096");
    // The map declares its image size in points, so the pixels are divided by the content scale
    // before comparing. Half a point of difference is accepted.
    if (std::fabs(image->width / scale - tileset.imageSize.width) > 0.5 ||
        std::fabs(image->height / scale - tileset.imageSize.height) > 0.5) {
      report_.problem(path, "tileset image " + tileset.imagePath + " is not the size the map declares");
    }
    if (tileset.tileCount > capacity(tileset, *image, scale)) {
      report_.problem(path, "tileset " + tileset.name + " declares more tiles than its image holds");
    }
  }
  for (const stage::TmxLayer& layer : map.layers) {
    for (uint32_t gid : layer.gids) {
      // A cell whose masked value is zero is empty and needs no tileset. The first unknown tile
      // ends the layer, which keeps a wrong tileset from filling the report with one line per
      // cell.
      if ((gid & stage::TmxLayer::kGidMask) && !map.tilesetForGid(gid)) {
        report_.problem(path, "layer " + layer.name + " uses tile " + std::to_string(gid) + ", which no tileset holds");
        break;
      }
    }
  }
}

bool MapCheck::drawsSomething(const stage::TmxMap& map) const {
  for (const stage::TmxLayer& layer : map.layers) {
    if (std::any_of(layer.gids.begin(), layer.gids.end(), [](uint32_t gid) { return gid & stage::TmxLayer::kGidMask; })) {
      return true;
    }
  }
  return false;
}

void MapCheck::runMaps() {
  for (int scene = 1; scene <= 4; ++scene) runMap(numbered("quenz/map/map", scene, ".tmx"));
}

void MapCheck::runMap(const std::string& path) {
  const stage::TmxMap* map = load(path);
  if (!map) return;
  stage::Size size = map->sizeInPoints();
  if (std::fabs(size.width - kRunWidth) > 0.5 || std::fabs(size.height - kRunHeight) > 0.5) {
    report_.problem(path, "is " + number(size.width) + " x " + number(size.height) + " points, not 1920 x 640");
  }
  for (const char* name : {"start", "endpos", "ground"}) {
    const stage::TmxObjectGroup* group = map->objectGroupNamed(name);
    if (!group || group->objects.size() != 1) report_.problem(path, std::string("object group \"") + name + "\" does not hold exactly one object");
  }
  const stage::TmxObjectGroup* ground = map->objectGroupNamed("ground");
  // The tests below all start from the ground block, so without one the map is finished here; the
  // loop above has already reported it.
  if (!ground || ground->objects.empty()) return;
  const stage::TmxObject& block = ground->objects.front();
  // Heights grow upwards from the map's lower edge: a block at y 0 with height 110 has its top at
  // 110.
  double top = block.y + block.height;
  if (block.x > 0.5 || block.x + block.width < kRunWidth - 0.5) report_.problem(path, "the ground does not span the whole width");
  if (top <= 0 || top >= kLowestCoinRow) report_.problem(path, "the ground's top at " + number(top) + " is not between 0 and 300");
  // Recorded even when the tests above failed, so goldPatterns() judges the coins against every
  // ground that was found.
  groundTops_.push_back(top);
  const stage::TmxObjectGroup* start = map->objectGroupNamed("start");
  if (start && !start->objects.empty()) {
    const stage::TmxObject& box = start->objects.back();
    // With the ground's top at 110, a box 40 high must have its y at 90, within half a point.
    if (std::fabs(box.y + box.height / 2 - top) > 0.5) report_.problem(path, "the start box is not centred on the ground's top");
  }
  const stage::TmxObjectGroup* end = map->objectGroupNamed("endpos");
  if (end && !end->objects.empty() && !inside(end->objects.back(), size.width, size.height)) {
    report_.problem(path, "the end marker lies outside the map");
  }
  groundDrawn(path, *map, top);
}

void MapCheck::groundDrawn(const std::string& path, const stage::TmxMap& map, double groundTop) {
  // The tile row just below the ground's top is drawn in every column.
  int row = static_cast<int>((map.sizeInPoints().height - groundTop + 0.5) / map.tileSize.height);
  for (int column = 0; column < map.width; ++column) {
    // One drawing layer is enough, so the ground may be spread over several layers.
    bool drawn = std::any_of(map.layers.begin(), map.layers.end(), [&](const stage::TmxLayer& layer) {
      return layer.gidAt(column, row) & stage::TmxLayer::kGidMask;
    });
    if (!drawn) {
      report_.problem(path, "column " + std::to_string(column) + " draws no ground along the ground's top");
      return;
    }
  }
}

void MapCheck::backgrounds() {
  std::vector<std::string> paths;
  for (int n = 1; n <= 6; ++n) paths.push_back(numbered("quenz/scene/scene", n, "bg.tmx"));
  for (int n = 1; n <= 4; ++n) paths.push_back(numbered("quenz/scene/scene", n, "far.tmx"));
  for (int n = 1; n <= 4; ++n) paths.push_back(numbered("quenz/scene/scene", n, "near.tmx"));
  for (const std::string& path : paths) {
    const stage::TmxMap* map = load(path);
    if (!map) continue;
    if (map->sizeInPoints().width < kWidestView) report_.problem(path, "is narrower than a 21:9 view (1517 points)");
    if (map->sizeInPoints().height < kRunHeight) report_.problem(path, "is lower than the 640-point view");
    if (!drawsSomething(*map)) report_.problem(path, "no tile layer draws anything");
  }
}

void MapCheck::goldPatterns() {
  // The highest ground decides whether a coin is buried and the lowest how far a jump reaches, so
  // a pattern that passes suits every recorded run map. With grounds at 100 and 120, a coin's
  // centre must lie above 120 and its lower edge no higher than about 367.8 (100 + 207.8 + 60).
  // With no recorded ground, both heights are 0.
  double highestGround = groundTops_.empty() ? 0 : *std::max_element(groundTops_.begin(), groundTops_.end());
  double lowestGround = groundTops_.empty() ? 0 : *std::min_element(groundTops_.begin(), groundTops_.end());
  double reach = lowestGround + jumpHeight() + kHeroBody;
  for (int n = 5; n <= 7; ++n) {
    std::string path = numbered("quenz/scene/gold", n, ".tmx");
    const stage::TmxMap* map = load(path);
    if (!map) continue;
    for (const char* name : {"gold1", "gold2", "gold3"}) {
      const stage::TmxObjectGroup* group = map->objectGroupNamed(name);
      if (!group) {
        report_.problem(path, std::string("no object group \"") + name + "\"");
        continue;
      }
      // Only "gold1" must hold coins; the other two groups must exist but may be empty.
      if (group->objects.empty() && std::string(name) == "gold1") report_.problem(path, "\"gold1\" holds no coin");
      for (const stage::TmxObject& coin : group->objects) {
        double centre = coin.y + coin.height / 2;
        if (!inside(coin, kRunWidth, kRunHeight)) report_.problem(path, std::string("a coin of \"") + name + "\" lies outside 1920 x 640");
        if (centre <= highestGround) report_.problem(path, std::string("a coin of \"") + name + "\" sits in the ground");
        // Half the height is taken off because touching the coin's lower edge is enough; the
        // message gives the centre.
        if (centre - coin.height / 2 > reach) report_.problem(path, std::string("a coin of \"") + name + "\" at " + number(centre) + " is out of a jump's reach");
      }
    }
  }
}

}  // namespace assetgen
