/*
 * Gathers named pictures, packs their visible parts into one texture, and writes it with a
 * property list that says where each part went and how it sits in its full picture. Pictures come
 * in through add, possibly from several threads; write then feeds one Layout to both texture and
 * propertyList, so the two output files agree. A Layout points into frames_, so finish adding
 * before laying out: a later push_back may move the frames and leave those pointers dangling.
 */
#include "tools/assetgen/art/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "tools/assetgen/art/MaxRectsPacker.h"

namespace assetgen {

namespace {

constexpr int kPadding = 2;  // transparent pixels between frames, against bleeding when filtered

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string rectText(int x, int y, int w, int h) {
  return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
         std::to_string(h) + "}}";
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

std::string frameEntry(const SpriteSheet::Placed& placed) {
  const SpriteSheet::Frame& frame = *placed.frame;
  int sourceW = frame.picture->pixelWidth(), sourceH = frame.picture->pixelHeight();
  const SpriteSheet::PixelRect& trim = frame.trim;
  // Offset of the trimmed centre from the source centre, y up.
  double offsetX = trim.x + trim.w / 2.0 - sourceW / 2.0;
  // A 100 x 80 source with trim {10, 0, 60, 40} gives offsetX 10 + 30 - 50 = -10 and offsetY 40 -
  // 20 = 20: the visible part sits left of and above the centre.
  double offsetY = sourceH / 2.0 - (trim.y + trim.h / 2.0);
  std::string entry = "\t\t<key>" + escaped(frame.name) + "</key>\n\t\t<dict>\n";
  // Width and height stay unturned even for a rotated frame, whose region in the texture is really
  // trim.h wide and trim.w high.
  entry += "\t\t\t<key>frame</key>\n\t\t\t<string>" + rectText(placed.x, placed.y, trim.w, trim.h) + "</string>\n";
  entry += "\t\t\t<key>offset</key>\n\t\t\t<string>{" + number(offsetX) + "," + number(offsetY) + "}</string>\n";
  entry += std::string("\t\t\t<key>rotated</key>\n\t\t\t<") + (placed.rotated ? "true" : "false") + "/>\n";
  entry += "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>" + rectText(trim.x, trim.y, trim.w, trim.h) +
           "</string>\n";
  entry += "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" + std::to_string(sourceW) + "," +
           std::to_string(sourceH) + "}</string>\n\t\t</dict>\n";
  return entry;
}

}  // namespace

SpriteSheet::SpriteSheet(std::string plistPath, std::string texturePath)
    : plistPath_(std::move(plistPath)), texturePath_(std::move(texturePath)) {}

void SpriteSheet::add(const std::string& name, std::shared_ptr<const Canvas> picture) {
  // Scans the pixels before taking the lock, so threads adding pictures do not wait for each
  // other's scan.
  PixelRect trim = trimmedBounds(*picture);
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Frame& frame : frames_) {
    if (frame.name == name) return;
  }
  frames_.push_back({name, std::move(picture), trim});
}

// Sorting by name hides the order in which threads added the frames, and unique names leave no
// ties. It takes the lock itself, and std::mutex is not recursive, so a caller must not hold
// mutex_.
std::vector<const SpriteSheet::Frame*> SpriteSheet::frames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<const Frame*> sorted;
  for (const Frame& frame : frames_) sorted.push_back(&frame);
  std::sort(sorted.begin(), sorted.end(), [](const Frame* a, const Frame* b) { return a->name < b->name; });
  return sorted;
}

SpriteSheet::Layout SpriteSheet::layout(int maxSide) const {
  std::vector<const Frame*> sorted = frames();
  std::vector<MaxRectsPacker::Rect> sizes;
  // The padding widens only the right and bottom: a 30 x 20 trim asks for 32 x 22 and is drawn at
  // the top left of that space.
  for (const Frame* frame : sorted) sizes.push_back({0, 0, frame->trim.w + kPadding, frame->trim.h + kPadding});
  auto packing = MaxRectsPacker::pack(sizes, maxSide, true);
  Layout layout{0, 0, {}};
  if (!packing) return layout;
  layout.width = packing->width;
  layout.height = packing->height;
  // Relies on the placements keeping the order of sizes, which is the order of sorted.
  for (size_t i = 0; i < sorted.size(); ++i) {
    const auto& placement = packing->placements[i];
    layout.frames.push_back({sorted[i], placement.x, placement.y, placement.rotated});
  }
  return layout;
}

Canvas SpriteSheet::texture(const Layout& layout, int scale) {
  Canvas sheet(double(layout.width) / scale, double(layout.height) / scale, scale);
  cairo_t* cr = sheet.context();
  // Placements and trims are in pixels, so the canvas's own transform is dropped.
  cairo_identity_matrix(cr);
  for (const Placed& placed : layout.frames) {
    const Frame& frame = *placed.frame;
    cairo_save(cr);
    if (placed.rotated) {
      // A quarter turn clockwise: the frame's left edge runs along the region's top.
      cairo_translate(cr, placed.x + frame.trim.h, placed.y);
      // Local (x, y) now lands at (placed.x + trim.h - y, placed.y + x), so a 30 x 20 trim covers
      // 20 across and 30 down.
      cairo_rotate(cr, M_PI / 2);
    } else {
      cairo_translate(cr, placed.x, placed.y);
    }
    cairo_set_source_surface(cr, frame.picture->surface(), -frame.trim.x, -frame.trim.y);
    cairo_rectangle(cr, 0, 0, frame.trim.w, frame.trim.h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return sheet;
}

std::string SpriteSheet::propertyList(const Layout& layout) const {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  std::string textureName = texturePath_.substr(texturePath_.find_last_of('/') + 1);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
  for (const Placed& placed : layout.frames) out += frameEntry(placed);
  out += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n";
  out += "\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
  out += "\t\t<key>realTextureFileName</key>\n\t\t<string>" + escaped(textureName) + "</string>\n";
  out += "\t\t<key>size</key>\n\t\t<string>{" + std::to_string(layout.width) + "," + std::to_string(layout.height) +
         "}</string>\n";
  out += "\t\t<key>textureFileName</key>\n\t\t<string>" + escaped(textureName) + "</string>\n";
  out += "\t</dict>\n</dict>\n</plist>\n";
  return out;
}

bool SpriteSheet::write(const AssetContext& context) const {
  constexpr int kMaxSide = 4096;
  Layout packed = layout(kMaxSide);
  // Also taken when no frame was ever added, so an empty sheet counts as a failure.
  if (packed.frames.empty()) {
    stage::Log::format("SpriteSheet::write,error,%s: %zu frames do not fit in %dx%d", plistPath_.c_str(),
                       frames().size(), kMaxSide, kMaxSide);
    return false;
  }
  std::string png = texture(packed, context.scale).png();
  // The property list is written only after the texture, so a failed texture leaves no new list
  // naming it.
  return !png.empty() && writeAsset(context, texturePath_, png) &&
         writeAsset(context, plistPath_, propertyList(packed));
}

SpriteSheet::PixelRect SpriteSheet::trimmedBounds(const Canvas& picture) {
  cairo_surface_flush(picture.surface());
  const unsigned char* data = cairo_image_surface_get_data(picture.surface());
  int stride = cairo_image_surface_get_stride(picture.surface());
  int width = picture.pixelWidth(), height = picture.pixelHeight();
  // The bounds start inside out, so the first visible pixel sets all four; right still at -1 after
  // the scan means there was none.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    // Rows lie stride bytes apart, which can be more than width * 4. Each pixel is read as one
    // native 32 bit word with alpha in its top byte.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  // Both edges are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace assetgen
