/*
 * Builds a TmxTileset from a <tileset> element, whether it sits in the map or in a file of its
 * own. Both routes meet in read(), which fills the grid and image first, derives a missing column
 * or tile count from them, and then reads the tiles that carry data. The first gid belongs to the
 * map, so it is set after read() returns. Faults collect in the shared TmxReadState and a partly
 * filled tileset is still returned, so callers must check ok() before using the result.
 */
#include "engine/content/TmxTilesetReader.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/TmxObjectReader.h"

namespace stage {
namespace {

// Bounds on what one file can make the reader store: 65536 tile records, and 4096 frames for a
// tile. Anything beyond them is left out without a warning.
constexpr size_t kMaxTilesWithData = 1 << 16;
constexpr size_t kMaxFrames = 1 << 12;

}  // namespace

TmxTileset TmxTilesetReader::readInMap(const Element& element) {
  int first = firstGid(element);
  std::optional<std::string> source = element.attribute("source");
  // An external tileset keeps its firstgid on the map's element, so it is read before the branch
  // and handed on.
  if (source) return readExternal(*source, first);
  TmxTileset tileset = read(element);
  tileset.firstGid = first;
  return tileset;
}

TmxTileset TmxTilesetReader::readExternal(const std::string& source, int first) {
  std::string path = state_.resolve(source);
  std::optional<std::string> text;
  if (Files::shared().exists(path)) text = Files::shared().readText(path);
  if (!text) {
    state_.fail("tileset " + source + " not found");
    return {};
  }
  XmlDocument document = XmlDocument::parse(*text);
  // A file can be well-formed XML and still hold something else, such as a map, so the root's name
  // is checked too. read() does not follow a source attribute, so one tileset file cannot lead on
  // to another.
  if (!document || document.root().name() != "tileset") {
    state_.fail("tileset " + source + " is damaged: " + (document ? "no <tileset>" : document.error()));
    return {};
  }
  // A second state is needed because paths inside the tileset file start from that file's folder,
  // not the map's. Scale and warnings list are shared, but the fault is separate and must be
  // copied back below, or the map would load as if nothing had happened.
  TmxReadState inner(Files::directoryOf(path), state_.scale(), state_.warnings());
  TmxTileset tileset = TmxTilesetReader(inner).read(document.root());
  if (!inner.ok()) state_.fail("tileset " + source + ": " + inner.error());
  tileset.firstGid = first;
  tileset.source = source;
  return tileset;
}

TmxTileset TmxTilesetReader::read(const Element& element) {
  TmxTileset tileset;
  float scale = state_.scale();
  tileset.name = element.attribute("name", "");
  tileset.type = element.attribute("class", "");
  // Size, spacing, margin and image must be filled before the column and tile counts, whose
  // fallbacks are worked out from them.
  tileset.tileSize = {state_.count(element, "tilewidth") / scale, state_.count(element, "tileheight") / scale};
  tileset.spacing = state_.points(element, "spacing");
  tileset.margin = state_.points(element, "margin");
  tileset.objectAlignment = element.attribute("objectalignment", tileset.objectAlignment);
  tileset.tileRenderSize = element.attribute("tilerendersize", tileset.tileRenderSize);
  tileset.fillMode = element.attribute("fillmode", tileset.fillMode);
  Element image = element.child("image");
  readImage(image, tileset.imageSource, tileset.imagePath, tileset.imageSize);
  tileset.transparentColor = state_.color(image, "trans");
  Element offset = element.child("tileoffset");
  // Tiled's y grows downwards and the tileset's upwards, so an offset of 8 pixels down becomes -8
  // at scale 1.
  tileset.tileOffset = {state_.points(offset, "x"), -state_.points(offset, "y")};
  tileset.columns = state_.whole(element, "columns", gridColumns(tileset));
  // Multiplied as double so that two large int factors cannot overflow; whole() then clamps. The
  // grid serves only when the attribute is absent, so a written 0 stays 0.
  tileset.tileCount = state_.whole(element, "tilecount", static_cast<double>(gridColumns(tileset)) * gridRows(tileset));
  tileset.properties = TmxReadState::properties(element);
  tileset.typedProperties = state_.typedProperties(element);
  for (const Element& tile : element.children("tile")) {
    // After a fault the load is lost anyway, so the remaining tiles are not read.
    if (!state_.ok() || tileset.tiles.size() >= kMaxTilesWithData) break;
    tileset.tiles.push_back(readTile(tile, tileset));
  }
  // Puts the tiles in ascending id order whatever the file's order; tiles with the same id keep
  // their order from the file.
  std::stable_sort(tileset.tiles.begin(), tileset.tiles.end(), [](const TmxTile& a, const TmxTile& b) { return a.id < b.id; });
  return tileset;
}

// The image's file and size; the size comes from the image itself when the
// attributes are missing (Tiled leaves them out for some images).
void TmxTilesetReader::readImage(const Element& image, std::string& source, std::string& path, Size& size) {
  source = image.attribute("source", "");
  // Without a source, path and size keep the values the caller gave them.
  if (source.empty()) return;
  path = state_.resolve(source);
  size = {state_.points(image, "width"), state_.points(image, "height")};
  if (!size.isEmpty()) return;
  // Decoding a whole image just for its size is costly, so it happens only when the attributes
  // give an empty size.
  std::optional<DecodedImage> decoded = Files::shared().exists(path) ? ImageDecoder::load(path) : std::nullopt;
  if (!decoded) {
    state_.warn("image " + source + " cannot be read, so its size is unknown");
    return;
  }
  size = {decoded->width / state_.scale(), decoded->height / state_.scale()};
}

TmxTile TmxTilesetReader::readTile(const Element& element, const TmxTileset& tileset) {
  TmxTile tile;
  // A missing or negative id becomes 0.
  tile.id = std::max(0, state_.whole(element, "id"));
  std::optional<std::string> className = element.attribute("class");
  // Tiled has written a tile's class under both names; class wins when both are present.
  tile.type = className ? *className : element.attribute("type", "");
  tile.probability = static_cast<float>(state_.number(element, "probability", 1));
  tile.properties = TmxReadState::properties(element);
  tile.typedProperties = state_.typedProperties(element);
  readImage(element.child("image"), tile.imageSource, tile.imagePath, tile.imageSize);
  tile.imageOrigin = {state_.points(element, "x"), state_.points(element, "y")};
  tile.imageRegion = {state_.points(element, "width"), state_.points(element, "height")};
  // Without a sub-rectangle of its own, the tile shows its whole image.
  if (tile.imageRegion.isEmpty()) tile.imageRegion = tile.imageSize;
  // Back in file pixels: a 32-pixel tile at scale 2 is 16 points, and 16 * 2 gives 32 again. A
  // tile with its own image uses its region's height, since it need not match the grid.
  float frameHeight = (tile.imageSource.empty() ? tileset.tileSize.height : tile.imageRegion.height) * state_.scale();
  for (const Element& group : element.children("objectgroup")) {
    TmxObjectGroup shapes;
    shapes.id = state_.whole(group, "id");
    shapes.name = group.attribute("name", "");
    TmxObjectReader(state_, frameHeight, nullptr).read(group, Vec2(), shapes);
    tile.collision.push_back(std::move(shapes));
  }
  readAnimation(element.child("animation"), tile);
  return tile;
}

void TmxTilesetReader::readAnimation(const Element& animation, TmxTile& tile) {
  for (const Element& frame : animation.children("frame")) {
    if (tile.animation.size() >= kMaxFrames) break;
    // Tile 0 is a valid frame, so a missing tileid has to default to -1 to be noticed.
    int id = state_.whole(frame, "tileid", -1);
    int duration = state_.whole(frame, "duration");
    if (id < 0 || duration <= 0) {
      state_.warn("tile " + std::to_string(tile.id) + " has an animation frame without a tile or a duration; it is left out");
      continue;
    }
    tile.animation.push_back({id, duration});
  }
}

int TmxTilesetReader::firstGid(const Element& element) {
  double value = state_.number(element, "firstgid", 0);
  // A missing firstgid reads as 0 and is refused, because gid 0 means an empty cell in Tiled.
  if (state_.ok() && (value < 1 || value > TmxLayer::kGidMask || value != std::floor(value)))
    state_.fail("<tileset> needs a whole firstgid from 1");
  return state_.ok() ? static_cast<int>(value) : 1;
}

int TmxTilesetReader::gridColumns(const TmxTileset& t) const {
  if (t.tileSize.width <= 0) return 0;
  // The last column has no spacing after it, so one spacing is added to make every column tile
  // plus spacing wide. With width 272, margin 1, spacing 2 and tiles of 32: (272 - 2 + 2) / 34 =
  // 8. A partial column is cut off, and clampedInt() copes with a zero divisor.
  return std::max(0, TmxReadState::clampedInt((t.imageSize.width - 2 * t.margin + t.spacing) / (t.tileSize.width + t.spacing)));
}

int TmxTilesetReader::gridRows(const TmxTileset& t) const {
  if (t.tileSize.height <= 0) return 0;
  // The same sum on the height: 70 high with tiles of 32 and no gaps gives 2.19, so 2 rows.
  return std::max(0, TmxReadState::clampedInt((t.imageSize.height - 2 * t.margin + t.spacing) / (t.tileSize.height + t.spacing)));
}

}  // namespace stage
