/*
 * Parses Tiled maps and standalone tilesets from memory or from a file into the shared records,
 * with failures logged and returned as null or an empty optional. For a map, one reader object
 * takes the attributes, then the tilesets, then the layers in file order, since objects need the
 * map's height and tilesets. Group layers become no records: their offset, parallax, opacity,
 * visibility and tint are carried down the recursion and folded into the layers inside. The first
 * fault is kept in the read state, which the steps check before going on, while lesser problems
 * are gathered as warnings and stored in the finished map.
 */
#include "engine/content/TmxParser.h"

#include <algorithm>
#include <climits>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/TmxLayerDecoder.h"
#include "engine/content/TmxObjectReader.h"
#include "engine/content/TmxReadState.h"
#include "engine/content/TmxTilesetReader.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

using Element = XmlDocument::Element;

// Sizes beyond these are refused, so a hostile header cannot ask for gigabytes.
constexpr int64_t kMaxTilesPerMap = 1 << 24;
// Group layers may nest; a hostile file could nest them without end.
constexpr int kMaxGroupDepth = 64;

// What the group layers around a layer add to it, in Tiled's terms (pixels, y down).
struct GroupFrame {
  // The groups' names down to this one; compose leaves it empty and readGroup fills it in.
  std::string path;
  Vec2 offsetPx;
  Vec2 parallax{1, 1};
  float opacity = 1;
  bool visible = true;
  Color tint;
  // How many groups enclose the content, which bounds the recursion of readGroup and readLayers.
  int depth = 0;
};

// Multiplies channels as fractions of 255, rounded to the nearest: 128 by 128 gives (16384 + 127)
// / 255 = 64. A channel of 255 leaves the other one unchanged, so white is the neutral tint.
Color multiply(Color a, Color b) {
  auto channel = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Walks one map document; the first fault is kept in the state and ends the walk.
class MapReader {
 public:
  explicit MapReader(TmxReadState& state) : state_(state) {}

  std::shared_ptr<TmxMap> read(const Element& root) {
    auto map = std::make_shared<TmxMap>();
    if (root.name() != "map") return state_.fail("the root element is <" + root.name() + ">, not <map>");
    readAttributes(root, *map);
    if (!state_.ok()) return nullptr;
    TmxTilesetReader tilesets(state_);
    for (const Element& tileset : root.children("tileset")) map->tilesets.push_back(tilesets.readInMap(tileset));
    // Made only now because it needs the map's height, turned back into pixels: 10 rows of 16
    // points at scale 2 give 320. It keeps a pointer to map->tilesets and may add to them. One
    // reader serves every object group, so a template is parsed once per map.
    objects_ = std::make_unique<TmxObjectReader>(state_, map->height * map->tileSize.height * state_.scale(), &map->tilesets);
    readLayers(root, GroupFrame(), *map);
    // A fault anywhere in the walk discards the whole map, even the layers read before it.
    return state_.ok() ? map : nullptr;
  }

 private:
  void readAttributes(const Element& root, TmxMap& map) {
    map.version = root.attribute("version", "");
    map.tiledVersion = root.attribute("tiledversion", "");
    map.type = root.attribute("class", "");
    map.orientation = root.attribute("orientation", "orthogonal");
    // Refused before anything else is read, as the positions worked out here and in the object
    // reader assume a rectangular grid.
    if (map.orientation != "orthogonal") {
      state_.fail("orientation '" + map.orientation + "' is not supported");
      return;
    }
    map.renderOrder = root.attribute("renderorder", "right-down");
    map.width = state_.count(root, "width");
    map.height = state_.count(root, "height");
    float scale = state_.scale();
    map.tileSize = {state_.count(root, "tilewidth") / scale, state_.count(root, "tileheight") / scale};
    map.hexSideLength = state_.points(root, "hexsidelength");
    map.staggerAxis = root.attribute("staggeraxis", "");
    map.staggerIndex = root.attribute("staggerindex", "");
    // y is negated because Tiled counts it downwards and the records count it upwards.
    map.parallaxOrigin = {state_.points(root, "parallaxoriginx"), -state_.points(root, "parallaxoriginy")};
    map.backgroundColor = state_.color(root, "backgroundcolor");
    map.nextLayerId = state_.whole(root, "nextlayerid");
    map.nextObjectId = state_.whole(root, "nextobjectid");
    map.compressionLevel = state_.whole(root, "compressionlevel", -1);
    map.infinite = state_.flag(root, "infinite", false);
    map.properties = TmxReadState::properties(root);
    map.typedProperties = state_.typedProperties(root);
  }

  // Layers of every kind in file order; group layers are walked into.
  void readLayers(const Element& parent, const GroupFrame& frame, TmxMap& map) {
    for (const Element& child : parent.children()) {
      // The readers below return a record even after a fault, so the state is checked before each
      // child. Elements with other tags, such as tilesets and properties, are passed over.
      if (!state_.ok()) return;
      std::string tag = child.name();
      if (tag == "layer") map.layers.push_back(readTileLayer(child, frame, map));
      if (tag == "objectgroup") map.objectGroups.push_back(readObjectGroup(child, frame));
      if (tag == "imagelayer") map.imageLayers.push_back(readImageLayer(child, frame));
      if (tag == "group") readGroup(child, frame, map);
    }
  }

  // Offsets add up, parallax and opacity multiply, and a layer is visible only if all its groups
  // are. A layer offset by 5 with opacity 0.5, in a group offset by 10 with opacity 0.5, ends at
  // 15 and 0.25. The sums stay in pixels with y down; readBase converts them once at the end.
  GroupFrame compose(const Element& element, const GroupFrame& outer) {
    GroupFrame frame;
    frame.offsetPx = outer.offsetPx + Vec2(static_cast<float>(state_.number(element, "offsetx", 0)),
                                           static_cast<float>(state_.number(element, "offsety", 0)));
    frame.parallax = {outer.parallax.x * static_cast<float>(state_.number(element, "parallaxx", 1)),
                      outer.parallax.y * static_cast<float>(state_.number(element, "parallaxy", 1))};
    frame.opacity = outer.opacity * std::clamp(static_cast<float>(state_.number(element, "opacity", 1)), 0.0f, 1.0f);
    frame.visible = outer.visible && state_.flag(element, "visible", true);
    // A layer without a tint counts as white and so takes the outer tint unchanged.
    frame.tint = multiply(outer.tint, state_.color(element, "tintcolor").value_or(Color::white()));
    frame.depth = outer.depth + 1;
    return frame;
  }

  void readGroup(const Element& element, const GroupFrame& outer, TmxMap& map) {
    // The outermost group sees depth 0, so 64 nested groups pass and the 65th fails.
    if (outer.depth >= kMaxGroupDepth) {
      state_.fail("group layers nest deeper than 64 levels");
      return;
    }
    GroupFrame frame = compose(element, outer);
    std::string name = element.attribute("name", "");
    // A group "trees" inside "world" gets the path "world/trees"; the outermost group has no
    // leading slash.
    frame.path = outer.path.empty() ? name : outer.path + "/" + name;
    readLayers(element, frame, map);
  }

  // The layer's own attributes, composed with its groups'; returns the composition.
  GroupFrame readBase(const Element& element, const GroupFrame& outer, TmxLayerBase& layer) {
    GroupFrame frame = compose(element, outer);
    layer.id = state_.whole(element, "id");
    layer.name = element.attribute("name", "");
    layer.type = element.attribute("class", "");
    // The path of the enclosing groups, without the layer's own name.
    layer.groupPath = outer.path;
    // One counter serves all three kinds of layer, so sorting by order brings back the file's
    // sequence across the separate vectors. Groups take no number.
    layer.order = nextOrder_++;
    // Pixels with y down become points with y up: (32, 16) at scale 2 is stored as (16, -8).
    layer.offset = Vec2(frame.offsetPx.x, -frame.offsetPx.y) / state_.scale();
    layer.parallax = frame.parallax;
    layer.opacity = frame.opacity;
    layer.visible = frame.visible;
    layer.tint = frame.tint;
    layer.properties = TmxReadState::properties(element);
    layer.typedProperties = state_.typedProperties(element);
    // Object groups need the composed offset in pixels, which the layer itself holds only in
    // points.
    return frame;
  }

  TmxLayer readTileLayer(const Element& element, const GroupFrame& frame, const TmxMap& map) {
    TmxLayer layer;
    readBase(element, frame, layer);
    layer.width = state_.count(element, "width");
    layer.height = state_.count(element, "height");
    Element data = element.child("data");
    if (!data) {
      state_.fail("layer " + layer.name + " has no <data>");
      return layer;
    }
    layer.encoding = data.attribute("encoding", "xml");
    layer.compression = data.attribute("compression", "");
    // The presence of chunks decides, not the map's infinite flag. readChunks then replaces the
    // width and height read above with the chunks' bounds.
    if (data.child("chunk")) {
      readChunks(data, layer);
    } else if (addTiles(static_cast<size_t>(layer.width) * layer.height)) {
      // Without chunks the <data> element both names the encoding and holds the tiles.
      decode(data, data, static_cast<size_t>(layer.width) * layer.height, "layer " + layer.name, layer.gids);
    }
    // A mismatch is only a warning, and the layer keeps its own size, so code that indexes gids
    // must use the layer's width and not the map's. Layers of infinite maps follow their chunks
    // and are exempt.
    if (!map.infinite && (layer.width != map.width || layer.height != map.height))
      state_.warn("layer " + layer.name + " is not the size of the map");
    return layer;
  }

  // Keeps a running total over all layers and chunks, and is called before decoding so that an
  // excessive count is refused before the tiles are stored. A single 4096 x 4096 layer reaches the
  // limit exactly and still passes.
  bool addTiles(size_t tiles) {
    totalTiles_ += tiles;
    if (totalTiles_ > kMaxTilesPerMap) state_.fail("the map holds more than 16777216 tiles");
    return state_.ok();
  }

  // One run of tiles: the text of holder (a layer's <data> or one of its
  // chunks) in the encoding format (the <data> element) names.
  void decode(const Element& format, const Element& holder, size_t tiles, const std::string& what,
              std::vector<uint32_t>& gids) {
    std::optional<std::string> encoding = format.attribute("encoding");
    // Without an encoding attribute the tiles are written as <tile> elements.
    if (!encoding) return readXmlTiles(holder, tiles, what, gids);
    std::string why;
    if (!TmxLayerDecoder::decode(holder.text(), *encoding, format.attribute("compression", ""), tiles, &gids, &why))
      state_.fail(what + ": " + why);
  }

  void readXmlTiles(const Element& data, size_t tiles, const std::string& what, std::vector<uint32_t>& gids) {
    std::vector<Element> items = data.children("tile");
    // The count must match exactly, because later code finds a tile by row * width + column and
    // relies on the list being full.
    if (items.size() != tiles) {
      state_.fail(what + " lists " + std::to_string(items.size()) + " tiles, not " + std::to_string(tiles));
      return;
    }
    gids.reserve(tiles);
    for (const Element& tile : items) gids.push_back(state_.gid(tile, "gid"));
  }

  // One block of an infinite map, placed by its top-left tile in the map's grid; x and y can be
  // negative.
  struct Chunk {
    int x, y, width, height;
    std::vector<uint32_t> gids;
  };

  // An infinite map's layer: its chunks, placed in the rectangle that bounds them.
  void readChunks(const Element& data, TmxLayer& layer) {
    // The chunks are all decoded first and placed afterwards, since the layer's origin and width
    // are known only once the last one has been seen.
    std::vector<Chunk> chunks;
    // Reversed extremes, so the first chunk sets all four bounds.
    int64_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const Element& element : data.children("chunk")) {
      Chunk chunk{state_.whole(element, "x"), state_.whole(element, "y"), state_.count(element, "width"),
                  state_.count(element, "height"), {}};
      size_t tiles = static_cast<size_t>(chunk.width) * chunk.height;
      if (!state_.ok() || !addTiles(tiles)) return;
      std::string what = "layer " + layer.name + ", chunk at " + std::to_string(chunk.x) + "," + std::to_string(chunk.y);
      decode(data, element, tiles, what, chunk.gids);
      left = std::min<int64_t>(left, chunk.x), top = std::min<int64_t>(top, chunk.y);
      // The sum is made in 64 bits because x plus width can pass the range of int.
      right = std::max<int64_t>(right, int64_t{chunk.x} + chunk.width);
      bottom = std::max<int64_t>(bottom, int64_t{chunk.y} + chunk.height);
      chunks.push_back(std::move(chunk));
    }
    if (!state_.ok()) return;
    // Few tiles can still span a huge rectangle: two 16 x 16 chunks at 0,0 and 100000,100000 hold
    // 512 tiles but bound about ten thousand million. The running total does not see this, so the
    // area is checked before the layer is allocated.
    if ((right - left) * (bottom - top) > kMaxTilesPerMap) {
      state_.fail("layer " + layer.name + " has chunks spread over more than 16777216 tiles");
      return;
    }
    layer.x = static_cast<int>(left), layer.y = static_cast<int>(top);
    layer.width = static_cast<int>(right - left), layer.height = static_cast<int>(bottom - top);
    // Gid 0 means no tile, so places that no chunk covers stay empty.
    layer.gids.assign(static_cast<size_t>(layer.width) * layer.height, 0);
    for (const Chunk& chunk : chunks) placeChunk(chunk, layer);
  }

  // Copies row by row, shifted by the layer's origin: in a layer starting at -16,0 and 32 wide,
  // row 1 of a chunk at 0,0 begins at index 1 * 32 + 16 = 48. The chunk must lie inside the
  // layer's bounds and hold width x height gids. Where chunks overlap, the later one in the file
  // wins, its empty tiles included.
  static void placeChunk(const Chunk& chunk, TmxLayer& layer) {
    for (int row = 0; row < chunk.height; ++row) {
      size_t to = static_cast<size_t>(chunk.y - layer.y + row) * layer.width + (chunk.x - layer.x);
      std::copy_n(chunk.gids.begin() + static_cast<ptrdiff_t>(row) * chunk.width, chunk.width, layer.gids.begin() + to);
    }
  }

  TmxObjectGroup readObjectGroup(const Element& element, const GroupFrame& outer) {
    TmxObjectGroup group;
    // The objects' positions already include the group's offset, which group.offset records as
    // well; adding it again when placing them would shift them twice.
    objects_->read(element, readBase(element, outer, group).offsetPx, group);
    return group;
  }

  TmxImageLayer readImageLayer(const Element& element, const GroupFrame& outer) {
    TmxImageLayer layer;
    readBase(element, outer, layer);
    layer.repeatX = state_.flag(element, "repeatx", false);
    layer.repeatY = state_.flag(element, "repeaty", false);
    Element image = element.child("image");
    layer.imageSource = image.attribute("source", "");
    layer.transparentColor = state_.color(image, "trans");
    // A layer without an image is kept, with an empty path and no warning.
    if (layer.imageSource.empty()) return layer;
    layer.imagePath = state_.resolve(layer.imageSource);
    layer.imageSize = {state_.points(image, "width"), state_.points(image, "height")};
    std::optional<DecodedImage> decoded;
    // The picture is decoded only when the file gives no usable size, and then only to measure it;
    // the pixels are dropped.
    if (layer.imageSize.isEmpty() && Files::shared().exists(layer.imagePath)) decoded = ImageDecoder::load(layer.imagePath);
    if (decoded) layer.imageSize = {decoded->width / state_.scale(), decoded->height / state_.scale()};
    if (!Files::shared().exists(layer.imagePath)) state_.warn("image layer " + layer.name + ": image " + layer.imageSource + " not found; it draws nothing");
    return layer;
  }

  TmxReadState& state_;
  std::unique_ptr<TmxObjectReader> objects_;
  // Tiles counted so far over the whole map, for addTiles.
  size_t totalTiles_ = 0;
  int nextOrder_ = 0;
};

void logFailure(const char* operation, const std::string& source, const std::string& what) {
  Log::format("TmxParser::%s,error,%s: %s", operation, source.c_str(), what.c_str());
}

void logWarnings(const char* operation, const std::string& source, const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) Log::format("TmxParser::%s,warning,%s: %s", operation, source.c_str(), warning.c_str());
}

// Shared by parse and load. source only names the input in the log, baseDir is the folder relative
// paths start from, and path is stored in the map.
std::shared_ptr<const TmxMap> parseMap(std::string_view bytes, const std::string& baseDir, const std::string& source,
                                       const std::string& path) {
  XmlDocument document = XmlDocument::parse(bytes);
  if (!document) {
    logFailure("parse", source, document.error());
    return nullptr;
  }
  std::vector<std::string> warnings;
  // The state writes into the local list through this pointer, so the list is moved into the map
  // only after reading has ended. When the map fails, only the fault is logged and the warnings
  // are dropped.
  TmxReadState state(baseDir, Files::shared().contentScale(), &warnings);
  std::shared_ptr<TmxMap> map = MapReader(state).read(document.root());
  if (!map) {
    logFailure("parse", source, state.error());
    return nullptr;
  }
  logWarnings("parse", source, warnings);
  map->warnings = std::move(warnings);
  map->path = path;
  return map;
}

}  // namespace

std::shared_ptr<const TmxMap> TmxParser::parse(std::string_view bytes, const std::string& baseDir,
                                               const std::string& source) {
  // The empty path marks a map read from a buffer.
  return parseMap(bytes, baseDir, source, "");
}

std::shared_ptr<const TmxMap> TmxParser::load(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  // An unreadable file gives null without a log line from here.
  if (!text) return nullptr;
  return parseMap(*text, Files::directoryOf(path), path, path);
}

std::optional<TmxTileset> TmxParser::parseTileset(std::string_view bytes, const std::string& baseDir,
                                                  const std::string& source, std::vector<std::string>* warnings) {
  XmlDocument document = XmlDocument::parse(bytes);
  // The document is tested first, so the root is asked for only when parsing succeeded; the
  // message below is chosen by the same test.
  if (!document || document.root().name() != "tileset") {
    logFailure("parseTileset", source, document ? "the root element is not <tileset>" : document.error());
    return std::nullopt;
  }
  std::vector<std::string> found;
  TmxReadState state(baseDir, Files::shared().contentScale(), &found);
  TmxTileset tileset = TmxTilesetReader(state).read(document.root());
  if (!state.ok()) {
    logFailure("parseTileset", source, state.error());
    return std::nullopt;
  }
  logWarnings("parseTileset", source, found);
  // The caller's list is optional and is replaced, not appended to. It is left untouched when the
  // tileset fails.
  if (warnings) *warnings = std::move(found);
  return tileset;
}

std::optional<TmxTileset> TmxParser::loadTileset(const std::string& path, std::vector<std::string>* warnings) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return std::nullopt;
  // The file's own folder is the base, so image paths in the tileset resolve relative to the .tsx
  // file.
  return parseTileset(*text, Files::directoryOf(path), path, warnings);
}

}  // namespace stage
