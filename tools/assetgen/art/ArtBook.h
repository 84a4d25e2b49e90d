#pragma once
// Where every subject's drawings go: the sprite sheets by name, the frame
// animations (their frames join a sheet; the description and the shipped
// companion sheet go into the animation's folder), single image files and
// documents. Subjects may add from several threads at once; finish() packs and
// writes the sheets in parallel.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/SpriteSheet.h"

namespace assetgen {

// One frame animation: frames prefix + n + postfix for n = 1 .. count.
struct AnimationDef {
  AnimationDef(std::string folder, std::string name, double frameTime, int loops)
      : folder(std::move(folder)), name(std::move(name)), frameTime(frameTime), loops(loops) {}
  std::string folder;  // e.g. "quenz/role/"
  std::string name;    // e.g. "role1_run"
  double frameTime = 0.1;
  int loops = -1;      // -1 plays forever
  std::string prefix;  // defaults to name
  std::string postfix = ".png";
  double scale = 1.0;
  std::string firstFrame;  // optional
};

class ArtBook {
 public:
  explicit ArtBook(AssetContext context);

  int scale() const { return context_.scale; }
  // A new picture of the given size in points at the content scale.
  Canvas canvas(double width, double height) const { return Canvas(width, height, context_.scale); }

  // Draws `count` frames of width x height points; t runs from 0 up to (not to) 1.
  std::vector<Canvas> frames(int count, double width, double height,
                             const std::function<void(cairo_t*, double t)>& draw) const;
  // Draws one picture of width x height points.
  Canvas picture(double width, double height, const std::function<void(cairo_t*)>& draw) const;

  // Adds one frame to the sheet whose property list is sheetBase + ".plist".
  void frame(const std::string& sheetBase, const std::string& name, Canvas&& picture);
  // Adds an animation's frames to a sheet and records its description.
  void animation(const std::string& sheetBase, const AnimationDef& def, std::vector<Canvas>&& frames);
  // Writes an image file (JPEG for a ".jpg" path, else PNG).
  void image(const std::string& path, const Canvas& picture);
  void document(const std::string& path, const std::string& text);

  // Packs and writes every sheet and animation folder; false if anything failed.
  bool finish();
  bool ok() const;

  // The description document of an animation with `count` frames.
  static std::string animationDocument(const AnimationDef& def, int count);

 private:
  struct Animation {
    AnimationDef def;
    std::vector<std::pair<std::string, std::shared_ptr<const Canvas>>> frames;
  };
  SpriteSheet& sheet(const std::string& base);
  void fail();

  AssetContext context_;
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<SpriteSheet>> sheets_;
  std::vector<Animation> animations_;
  bool ok_ = true;
};

}  // namespace assetgen
