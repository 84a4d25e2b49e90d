/*
 * Turns <object> elements into TmxObject records by laying each instance over the object of its
 * template, if it names one. The walk hands every element to readObject, which pairs it with its
 * template and fills the record in steps; the tile step has to run first, because the shape and
 * placement steps branch on the gid it sets. Parsed templates are kept by resolved path for the
 * life of the reader. A template's tile object can append a tileset to the caller's list, so
 * pointers into that list must not be held across the tile step. Faults and warnings go to the
 * shared read state, and the object loop stops once that state holds a fault.
 */
#include "engine/content/TmxObjectReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/content/TmxTilesetReader.h"

namespace stage {
namespace {

using Element = XmlDocument::Element;

// The top four bits, 0xf0000000: the three flip flags and the hexagonal-rotation bit that kGidMask
// also clears.
constexpr uint32_t kFlagBits = ~TmxLayer::kGidMask;
// A list longer than 65536 corners is cut there, with a warning for the text left over.
constexpr size_t kMaxPoints = 1 << 16;

// to_chars gives the shortest text that reads back as the same float, whatever the locale: 112
// becomes "112" and 0.1 becomes "0.1". It writes no terminating zero, so the string is built from
// the end pointer it returns; 32 bytes are enough for any float.
std::string numberText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void copyFieldsIntoProperties(TmxObject& object) {
  object.properties["name"] = object.name;
  object.properties["type"] = object.type;
  object.properties["x"] = numberText(object.x);
  object.properties["y"] = numberText(object.y);
  object.properties["width"] = numberText(object.width);
  object.properties["height"] = numberText(object.height);
}

// later's properties replace earlier's of the same name.
void mergeTyped(TmxPropertyList& into, TmxPropertyList later) {
  for (TmxProperty& property : later) {
    auto same = std::find_if(into.begin(), into.end(), [&](const TmxProperty& p) { return p.name == property.name; });
    // A replaced property keeps its place in the list and is swapped as a whole, so the members of
    // a class property are not merged one by one.
    if (same != into.end()) *same = std::move(property);
    else into.push_back(std::move(property));
  }
}

}  // namespace

// A parsed template: its document, its object and the tileset its tile object uses.
struct TmxObjectReader::Template {
  XmlDocument document;
  Element object;
  std::string path;
  std::string tilesetPath;
  // The first gid the template file gives its own tileset; the gid of its object counts from here.
  int firstGid = 0;
  // The same tileset's first gid in the map: -1 until mapFirstGid has looked, 0 when there is none
  // to use, otherwise the gid.
  int mapFirstGid = -1;
};

// The choice is made for each attribute by presence, not by content, so name="" in the instance
// still hides the template's name. When neither has the attribute, the element returned lacks it
// and the caller's default applies.
Element TmxObjectReader::Source::pick(const char* attribute) const {
  if (own.attribute(attribute) || !from) return own;
  return from->object;
}

Element TmxObjectReader::Source::child(const char* name) const {
  Element element = own.child(name);
  return element || !from ? element : from->object.child(name);
}

TmxObjectReader::TmxObjectReader(TmxReadState& state, float frameHeightPx, std::vector<TmxTileset>* tilesets)
    : state_(state), frameHeightPx_(frameHeightPx), tilesets_(tilesets) {}

// Defined here because destroying the map of unique_ptr<Template> needs the complete Template,
// which the header only declares.
TmxObjectReader::~TmxObjectReader() = default;

void TmxObjectReader::read(const Element& group, Vec2 offsetPx, TmxObjectGroup& into) {
  into.color = state_.color(group, "color");
  into.drawOrder = group.attribute("draworder", "topdown");
  for (const Element& object : group.children("object")) {
    // A fault while reading one object ends the group; the objects already read stay in it.
    if (!state_.ok()) return;
    into.objects.push_back(readObject(object, offsetPx));
  }
}

TmxObject TmxObjectReader::readObject(const Element& element, Vec2 offsetPx) {
  TmxObject object;
  Source source{element, nullptr};
  object.templateSource = element.attribute("template", "");
  // A template that could not be read leaves from null, and then pick and child look at the
  // instance alone.
  if (!object.templateSource.empty()) source.from = templateFor(object.templateSource);
  // Taken from the instance only: the id belongs to the placed object, not to its template.
  object.id = state_.whole(element, "id");
  object.name = source.pick("name").attribute("name", "");
  std::optional<std::string> className = source.pick("class").attribute("class");
  // A class attribute wins over the older type attribute, even when it is empty.
  object.type = className ? *className : source.pick("type").attribute("type", "");
  object.rotation = static_cast<float>(state_.number(source.pick("rotation"), "rotation", 0));
  object.visible = state_.flag(source.pick("visible"), "visible", true);
  // This must come before the next two calls: a non-zero gid makes readShape return at once and
  // makes readPlacement take y as the bottom edge.
  readTile(source, object);
  readShape(source, object);
  readPlacement(source, offsetPx, object);
  readProperties(source, object);
  return object;
}

// Tiled measures y downwards to the top edge (to the bottom edge for tile
// objects); the game wants y upwards from the frame's bottom to the lower edge.
void TmxObjectReader::readPlacement(const Source& source, Vec2 offsetPx, TmxObject& object) {
  float scale = state_.scale();
  float xPx = static_cast<float>(state_.number(source.pick("x"), "x", 0)) + offsetPx.x;
  float topPx = static_cast<float>(state_.number(source.pick("y"), "y", 0)) + offsetPx.y;
  float widthPx = static_cast<float>(state_.number(source.pick("width"), "width", 0));
  float heightPx = static_cast<float>(state_.number(source.pick("height"), "height", 0));
  const TmxTileset* tileset = nullptr;
  // The owner is the tileset with the highest firstGid not above the gid, so the list need not be
  // sorted: with tilesets starting at 1 and 21, gid 25 belongs to the second.
  if (object.gid && tilesets_) {
    for (const TmxTileset& candidate : *tilesets_)
      if (candidate.firstGid <= static_cast<int64_t>(object.gid) && (!tileset || candidate.firstGid > tileset->firstGid))
        tileset = &candidate;
  }
  // A tile object without a size is as large as its tile.
  if (tileset && !source.pick("width").attribute("width")) widthPx = tileset->tileSize.width * scale;
  // The tileset's size is in points, so it is scaled back to pixels here and divided again with
  // the rest below.
  if (tileset && !source.pick("height").attribute("height")) heightPx = tileset->tileSize.height * scale;
  // In a frame 320 pixels high at scale 2, a rectangle at y 64 with height 32 has its bottom at 96
  // and gets y (320 - 96) / 2 = 112. A tile object written at y 96 gets the same 112, as its y is
  // already the bottom.
  float bottomPx = object.gid ? topPx : topPx + heightPx;
  object.x = xPx / scale;
  object.y = (frameHeightPx_ - bottomPx) / scale;
  object.width = widthPx / scale;
  object.height = heightPx / scale;
}

// An object with none of these children stays the default rectangle.
void TmxObjectReader::readShape(const Source& source, TmxObject& object) {
  if (object.gid) return;
  if (source.child("ellipse")) object.shape = TmxObject::Shape::Ellipse;
  if (source.child("point")) object.shape = TmxObject::Shape::Point;
  if (Element polygon = source.child("polygon")) {
    object.shape = TmxObject::Shape::Polygon;
    object.points = readPoints(polygon);
  }
  if (Element polyline = source.child("polyline")) {
    object.shape = TmxObject::Shape::Polyline;
    object.points = readPoints(polyline);
  }
  if (Element text = source.child("text")) {
    object.shape = TmxObject::Shape::Text;
    readText(text, object.text);
  }
}

// "x,y x,y ...": pixels from the object's position, y downwards.
std::vector<Vec2> TmxObjectReader::readPoints(const Element& shape) {
  std::vector<Vec2> points;
  std::string text = shape.attribute("points", "");
  const char* p = text.c_str();
  float scale = state_.scale();
  while (*p && points.size() < kMaxPoints) {
    char* end = nullptr;
    double x = std::strtod(p, &end);
    // strtod leaves end at p when it finds no number. Stopping here keeps the corners read so far.
    if (end == p || *end != ',') break;
    p = end + 1;
    double y = std::strtod(p, &end);
    // strtod also accepts "nan" and "inf", which must not reach the geometry.
    if (end == p || !std::isfinite(x) || !std::isfinite(y)) break;
    // At scale 2, "32,-16" becomes (16, 8): y is negated because the file counts it downwards.
    points.emplace_back(static_cast<float>(x / scale), static_cast<float>(-y / scale));
    p = end;
    while (*p == ' ') ++p;
  }
  if (*p) state_.warn("<" + shape.name() + "> has points Tiled does not write: '" + text + "'; the rest are left out");
  return points;
}

void TmxObjectReader::readText(const Element& text, TmxText& into) {
  into.text = text.text();
  into.fontFamily = text.attribute("fontfamily", into.fontFamily);
  // The size is divided by the content scale like other measures, so 16 pixels at scale 2 are
  // stored as 8.
  into.pixelSize = static_cast<float>(state_.number(text, "pixelsize", 16) / state_.scale());
  into.wrap = state_.flag(text, "wrap", false);
  into.color = state_.color(text, "color").value_or(into.color);
  into.bold = state_.flag(text, "bold", false);
  into.italic = state_.flag(text, "italic", false);
  into.underline = state_.flag(text, "underline", false);
  into.strikeout = state_.flag(text, "strikeout", false);
  into.kerning = state_.flag(text, "kerning", true);
  into.halign = text.attribute("halign", into.halign);
  into.valign = text.attribute("valign", into.valign);
}

void TmxObjectReader::readTile(const Source& source, TmxObject& object) {
  Element owner = source.pick("gid");
  uint32_t raw = state_.gid(owner, "gid");
  if (!raw) return;
  // A gid written in the instance uses the map's numbering and is taken as it is; one inherited
  // from the template uses the template file's numbering and must be translated.
  if (source.own.attribute("gid") || !source.from) {
    object.gid = raw & TmxLayer::kGidMask;
  } else {
    int first = mapFirstGid(*source.from);
    // With the template's tileset starting at 1 and the map's copy at 21, gid 5 becomes 21 + 5 - 1
    // = 25. When no tileset is usable the gid is 0 and the object is not a tile.
    object.gid = first > 0 ? static_cast<uint32_t>(first) + (raw & TmxLayer::kGidMask) - source.from->firstGid : 0;
  }
  object.flipFlags = raw & kFlagBits;
  if (object.gid) object.shape = TmxObject::Shape::Tile;
}

void TmxObjectReader::readProperties(const Source& source, TmxObject& object) {
  if (source.from) {
    object.properties = TmxReadState::properties(source.from->object);
    object.typedProperties = state_.typedProperties(source.from->object);
  }
  // The instance's properties go over the template's, name by name.
  for (auto& [name, value] : TmxReadState::properties(source.own)) object.properties[name] = value;
  mergeTyped(object.typedProperties, state_.typedProperties(source.own));
  // Done last, so a custom property called "x" or "name" gives way to the field in properties,
  // while typedProperties still holds it. All fields must be set by now.
  copyFieldsIntoProperties(object);
}

// The template at source (relative to the file being read), parsed once; null
// and a warning when it cannot be read (the instance keeps its own attributes).
TmxObjectReader::Template* TmxObjectReader::templateFor(const std::string& source) {
  std::string path = state_.resolve(source);
  auto found = templates_.find(path);
  if (found != templates_.end()) return found->second.get();
  // The entry is made before the file is read, so a template that fails stays as null and later
  // instances neither read it nor warn again.
  std::unique_ptr<Template>& slot = templates_[path];
  std::optional<std::string> text = Files::shared().exists(path) ? Files::shared().readText(path) : std::nullopt;
  XmlDocument document = text ? XmlDocument::parse(*text) : XmlDocument();
  Element object = document ? document.root().child("object") : Element();
  if (!document || document.root().name() != "template" || !object) {
    state_.warn("template " + source + (text ? " is damaged" : " not found") + "; its objects keep only their own attributes");
    return nullptr;
  }
  slot = std::make_unique<Template>();
  slot->path = path;
  slot->document = std::move(document);
  // Fetched again after the move, so that the element comes from the document the slot now owns.
  slot->object = slot->document.root().child("object");
  Element tileset = slot->document.root().child("tileset");
  if (tileset) {
    slot->tilesetPath = Files::resolve(Files::directoryOf(path), tileset.attribute("source", ""));
    slot->firstGid = state_.whole(tileset, "firstgid", 1);
  }
  return slot.get();
}

// Where the template's tileset starts in the map's gids; a tileset the map does
// not list is added after the others, as Tiled does when it saves.
int TmxObjectReader::mapFirstGid(Template& from) {
  int& cached = from.mapFirstGid;
  if (cached >= 0) return cached;
  // Set before the lookup, so every failing path below is remembered as 0 and warned about once.
  cached = 0;
  if (!tilesets_ || from.tilesetPath.empty()) {
    state_.warn("template " + from.path + " holds a tile object but no tileset it can use");
    return cached;
  }
  int next = 1;
  for (const TmxTileset& tileset : *tilesets_) {
    // Both paths are resolved before comparing, since the map and the template may write the same
    // file relative to different folders.
    if (!tileset.source.empty() && state_.resolve(tileset.source) == from.tilesetPath) return cached = tileset.firstGid;
    // A collection's ids can have gaps, so the last tile's id counts as well as tileCount: 3 tiles
    // of which the last has id 9 take up 10 gids. Starting at 21, they make next 31.
    next = std::max<int>(next, tileset.firstGid + std::max(tileset.tileCount, tileset.tiles.empty() ? 0 : tileset.tiles.back().id + 1));
  }
  TmxTilesetReader reader(state_);
  TmxTileset added = reader.readExternal(from.tilesetPath, next);
  if (!state_.ok()) return cached = 0;
  state_.warn("template " + from.path + " uses tileset " + from.tilesetPath + ", which the map does not list; it was added at gid " + std::to_string(next));
  // This may move the vector's storage and so invalidates pointers and references to its tilesets.
  tilesets_->push_back(std::move(added));
  return cached = next;
}

}  // namespace stage
