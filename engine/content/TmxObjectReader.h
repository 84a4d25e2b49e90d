#pragma once
// Reads the objects of an object group (a map's layer or a tile's collision
// shapes): ids, classes, positions, sizes, rotation, visibility, shapes, texts,
// tile objects, and object templates (.tx), whose object gives every attribute,
// shape and property the instance leaves out. Templates are parsed once per
// reader. Positions come out in points, y measured up from the bottom of the
// frame (the map, or the tile) to the object's lower edge.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TmxMap.h"
#include "engine/content/TmxReadState.h"
#include "engine/core/Vec2.h"

namespace stage {

class TmxObjectReader {
 public:
  using Element = XmlDocument::Element;

  // frameHeightPx: the height in pixels y is measured against; tilesets: the
  // map's (a template's tile object adds its tileset when the map lacks it), or
  // null where objects cannot be tiles of a map (collision shapes).
  TmxObjectReader(TmxReadState& state, float frameHeightPx, std::vector<TmxTileset>* tilesets);
  ~TmxObjectReader();

  // Colour, draw order and objects of an <objectgroup>; offsetPx: the group's
  // offset (composed with its enclosing groups') in pixels.
  void read(const Element& group, Vec2 offsetPx, TmxObjectGroup& into);

 private:
  struct Template;
  // An instance's element and its template's object, the instance first.
  struct Source {
    Element own;
    Template* from = nullptr;
    Element pick(const char* attribute) const;
    Element child(const char* name) const;
  };

  TmxObject readObject(const Element& element, Vec2 offsetPx);
  void readPlacement(const Source& source, Vec2 offsetPx, TmxObject& object);
  void readShape(const Source& source, TmxObject& object);
  void readTile(const Source& source, TmxObject& object);
  void readText(const Element& text, TmxText& into);
  void readProperties(const Source& source, TmxObject& object);
  std::vector<Vec2> readPoints(const Element& shape);
  Template* templateFor(const std::string& source);
  int mapFirstGid(Template& from);

  TmxReadState& state_;
  float frameHeightPx_;
  std::vector<TmxTileset>* tilesets_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
};

}  // namespace stage
