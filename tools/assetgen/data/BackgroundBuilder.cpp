/*
 * Assembles the tiled map definitions for backdrops and scrolling planes from painted pictures and
 * passes them to TiledMapFile for writing. Every map starts from emptyDef(), which fixes its path
 * and tile grid, and the painters are then asked for pictures of exactly that grid's pixel size.
 */
#include "tools/assetgen/data/BackgroundBuilder.h"

#include "tools/assetgen/data/PlanePainter.h"
#include "tools/assetgen/data/SkyPainter.h"

namespace assetgen {

namespace {

// Tiles keep this pixel size at every content scale; a larger scale means more tiles.
constexpr int kTilePixels = 64;

TiledMapDef emptyDef(const std::string& name, int scale) {
  TiledMapDef def;
  def.path = "quenz/scene/" + name + ".tmx";
  def.tilePixels = kTilePixels;
  // The division leaves no remainder for whole scales: scale 1 gives 32 x 10 tiles, and scale 2
  // gives 64 x 20 tiles, or 4096 x 1280 pixels.
  def.widthTiles = static_cast<int>(BackgroundBuilder::kWidth * scale) / kTilePixels;
  def.heightTiles = static_cast<int>(BackgroundBuilder::kHeight * scale) / kTilePixels;
  return def;
}

}  // namespace

TiledMapDef BackgroundBuilder::backdrop(int n, int scale) {
  TiledMapDef def = emptyDef("scene" + std::to_string(n) + "bg", scale);
  int width = def.widthTiles * kTilePixels;
  int height = def.heightTiles * kTilePixels;
  // The sky is pushed first because map layers are drawn in order, with the details over it.
  def.layers.push_back({"sky", SkyPainter::gradient(n, width, height), TileEncoding::Csv});
  // Odd backdrops keep their sky details as zlib data, even ones as gzip.
  def.layers.push_back({"details", SkyPainter::details(n, width, height, scale),
                        n % 2 ? TileEncoding::Base64Zlib : TileEncoding::Base64Gzip});
  return def;
}

TiledMapDef BackgroundBuilder::plane(int scene, bool far, int scale) {
  TiledMapDef def = emptyDef("scene" + std::to_string(scene) + (far ? "far" : "near"), scale);
  int width = def.widthTiles * kTilePixels;
  int height = def.heightTiles * kTilePixels;
  def.layers.push_back({far ? "far" : "near", PlanePainter::paint(scene, far, width, height, scale),
                        far ? TileEncoding::Base64Zlib : TileEncoding::Csv});
  return def;
}

bool BackgroundBuilder::writeBackdrop(const AssetContext& context, int n) {
  return TiledMapFile::write(context, backdrop(n, context.scale));
}

bool BackgroundBuilder::writePlane(const AssetContext& context, int scene, bool far) {
  return TiledMapFile::write(context, plane(scene, far, context.scale));
}

}  // namespace assetgen
