#pragma once
// A sprite sheet: named frames, each trimmed of its transparent border, packed
// with max-rects into one texture (frames turned a quarter clockwise where that
// packs better) and described by a property list in sheet format 2, with every
// measure in pixels. Frames are packed in name order, so the output is stable.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/art/Canvas.h"

namespace assetgen {

class SpriteSheet {
 public:
  struct PixelRect {
    int x, y, w, h;
  };
  struct Frame {
    std::string name;
    std::shared_ptr<const Canvas> picture;
    PixelRect trim;  // the visible part within the picture (y down)
  };
  // Where a frame ended up in the texture.
  struct Placed {
    const Frame* frame;
    int x, y;
    bool rotated;
  };
  struct Layout {
    int width, height;
    std::vector<Placed> frames;  // in name order
  };

  // Paths relative to the asset root, e.g. "quenz/quenzdata.plist" and "quenz/quenzdata.png".
  SpriteSheet(std::string plistPath, std::string texturePath);
  SpriteSheet(const SpriteSheet&) = delete;
  SpriteSheet& operator=(const SpriteSheet&) = delete;

  // Adds a frame (safe from several threads); a second frame of one name is ignored.
  void add(const std::string& name, std::shared_ptr<const Canvas> picture);
  const std::string& plistPath() const { return plistPath_; }
  const std::string& texturePath() const { return texturePath_; }
  std::vector<const Frame*> frames() const;

  // Packs the frames within maxSide x maxSide; empty frames list when they do not fit.
  Layout layout(int maxSide) const;
  // Draws the packed texture.
  static Canvas texture(const Layout& layout, int scale);
  // The property list text of a layout, naming the texture by file name.
  std::string propertyList(const Layout& layout) const;
  // Packs and writes the texture and the property list; false (logged) on failure.
  bool write(const AssetContext& context) const;

  // The smallest rectangle holding every pixel that is not fully transparent
  // (a 1 x 1 corner for a picture with none).
  static PixelRect trimmedBounds(const Canvas& picture);

 private:
  std::string plistPath_;
  std::string texturePath_;
  mutable std::mutex mutex_;
  std::vector<Frame> frames_;
};

}  // namespace assetgen
