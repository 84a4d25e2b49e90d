/*
 * Collects the pictures of an asset tree and paints them on one checkered sheet, cells first and
 * animation strips below. The sorted file list is walked twice: the first pass reads the sprite
 * sheets, filling the frame table and the set of texture paths, and the second adds loose images
 * and builds strips. The second pass depends on the first, since strips look up frames by name and
 * textures must be known to be left out of the cells. Pictures are shared pointers, so one frame
 * can sit in a cell, the table and several strips.
 */
#include "tools/assetgen/art/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

constexpr int kCell = 132;       // cell width and picture box, pixels
constexpr int kLabel = 26;       // room for the name under a cell
constexpr int kColumns = 20;
constexpr int kStripHeight = 96;

using Surface = std::shared_ptr<cairo_surface_t>;

// Takes over the caller's reference; the surface is destroyed when the last copy of the pointer
// goes.
Surface wrap(cairo_surface_t* surface) { return Surface(surface, cairo_surface_destroy); }

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Surface loadJpeg(const fs::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!pixels) return nullptr;
  Surface surface = wrap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels->w, pixels->h));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < pixels->h; ++y) {
    // Rows are copied one at a time because SDL's pitch and cairo's stride may differ. JPEG pixels
    // are opaque, so they already fit cairo's premultiplied format.
    std::copy_n(static_cast<unsigned char*>(pixels->pixels) + y * pixels->pitch, pixels->w * 4, data + y * stride);
  }
  // Cairo has to be told that its pixels were changed behind its back.
  cairo_surface_mark_dirty(surface.get());
  SDL_FreeSurface(pixels);
  return surface;
}

Surface loadImage(const fs::path& path) {
  if (path.extension() == ".jpg") return loadJpeg(path);
  Surface surface = wrap(cairo_image_surface_create_from_png(path.c_str()));
  // Cairo reports a failed load through an error surface and not a null pointer, so the status is
  // turned into nullptr for the callers.
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS ? surface : nullptr;
}

// Picks out each run of digits whatever surrounds it: "{{2,3},{40,50}}" gives 2, 3, 40, 50. A
// value like 1.5 would count as two numbers.
std::vector<int> numbers(const std::string& text) {
  std::vector<int> out;
  std::regex number("-?[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    out.push_back(std::stoi(it->str()));
  }
  return out;
}

std::string stringAfterKey(const std::string& body, const std::string& key) {
  std::smatch match;
  // The key goes into the pattern unescaped, so it must hold no regex characters. A missing key
  // and an empty value both give an empty string.
  std::regex pattern("<key>" + key + "</key>\\s*<string>([^<]*)</string>");
  return std::regex_search(body, match, pattern) ? match[1].str() : std::string();
}

// Cuts a frame of a format-2 sheet out of its texture at its source size.
Surface cutFrame(cairo_surface_t* texture, const std::string& body) {
  std::vector<int> frame = numbers(stringAfterKey(body, "frame"));
  std::vector<int> color = numbers(stringAfterKey(body, "sourceColorRect"));
  std::vector<int> source = numbers(stringAfterKey(body, "sourceSize"));
  if (frame.size() != 4 || color.size() != 4 || source.size() != 2) return nullptr;
  // Matches the exact newline and three tabs of an entry's body, so it relies on the same
  // indentation as the pattern in readSheet.
  bool rotated = body.find("<key>rotated</key>\n\t\t\t<true/>") != std::string::npos;
  Surface out = wrap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, source[0]), std::max(1, source[1])));
  cairo_t* cr = cairo_create(out.get());
  // The output has the untrimmed source size, and the trimmed picture goes back to its old place
  // inside it. The clip is set before any rotation, in upright coordinates, and keeps neighbouring
  // frames of the texture out.
  cairo_translate(cr, color[0], color[1]);
  cairo_rectangle(cr, 0, 0, frame[2], frame[3]);
  cairo_clip(cr);
  if (rotated) {
    // Undo the quarter turn clockwise the packer applied.
    cairo_rotate(cr, -M_PI / 2);
    // Frame {100, 50, 40, 30} lies in the texture 30 wide and 40 high. Texture point (130, 50)
    // lands on (0, 0) and (100, 90) on (40, 30), so frame[2] and frame[3] are the upright size.
    cairo_translate(cr, -frame[0] - frame[3], -frame[1]);
  } else {
    cairo_translate(cr, -frame[0], -frame[1]);
  }
  cairo_set_source_surface(cr, texture, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

struct Item {
  std::string name;
  Surface picture;
};

struct Tree {
  std::vector<Item> cells;
  std::map<std::string, Surface> frames;
  std::vector<std::pair<std::string, std::vector<Surface>>> strips;
  std::set<fs::path> textures;
};

// True for a file named after its folder, such as boss/boss.plist.
bool isCompanion(const fs::path& path) { return path.parent_path().filename() == path.stem(); }

void readSheet(Tree& tree, const fs::path& plist) {
  std::string text = readText(plist);
  std::string textureName = stringAfterKey(text, "textureFileName");
  fs::path texturePath = plist.parent_path() / textureName;
  // Recorded before the early returns, so the texture of a companion or unreadable sheet is kept
  // out of the cells too. Paths are later compared as spelled, without normalising.
  tree.textures.insert(texturePath);
  if (isCompanion(plist)) return;
  Surface texture = loadImage(texturePath);
  if (!texture) return;
  std::regex entry("\t\t<key>([^<]+)</key>\n\t\t<dict>\n((?:\t\t\t[^\n]*\n)+)\t\t</dict>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
    Surface frame = cutFrame(texture.get(), (*it)[2].str());
    if (!frame) continue;
    // emplace keeps the first frame of a given name, while the cells below show duplicates as
    // well.
    tree.frames.emplace((*it)[1].str(), frame);
    tree.cells.push_back({(*it)[1].str(), frame});
  }
}

std::string settingValue(const std::string& text, const std::string& key) {
  std::smatch match;
  std::regex pattern("<" + key + ">([^<]*)</" + key + ">");
  return std::regex_search(text, match, pattern) ? match[1].str() : std::string();
}

void readAnimation(Tree& tree, const fs::path& xml) {
  std::string text = readText(xml);
  std::string prefix = settingValue(text, "prefix");
  if (prefix.empty()) return;
  int start = std::atoi(settingValue(text, "start").c_str()), end = std::atoi(settingValue(text, "end").c_str());
  std::vector<Surface> frames;
  // At most 64 numbers are tried: start 1 and end 100 stops after 64. Names without a frame are
  // skipped, and a strip with none is still listed, labelled (0).
  for (int n = start; n <= end && n - start < 64; ++n) {
    auto found = tree.frames.find(prefix + std::to_string(n) + settingValue(text, "postfix"));
    if (found != tree.frames.end()) frames.push_back(found->second);
  }
  tree.strips.emplace_back(xml.stem().string(), frames);
}

void drawLabel(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Paints a picture scaled down (never up beyond 1) to fit a box, centred in it.
double paintFitted(cairo_t* cr, cairo_surface_t* picture, double x, double y, double boxW, double boxH) {
  double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  // A 248 x 62 picture in a 124 x 124 box gets min(1, 0.5, 2) = 0.5, is painted 124 x 31 and moves
  // down 46.5 to the centre.
  double zoom = std::min({1.0, boxW / w, boxH / h});
  cairo_save(cr);
  cairo_translate(cr, x + (boxW - w * zoom) / 2, y + (boxH - h * zoom) / 2);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  return w * zoom;
}

// A light checkerboard shows what is transparent.
void paintChecks(cairo_t* cr, int width, int height) {
  cairo_set_source_rgb(cr, 0.86, 0.88, 0.9);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.78, 0.8, 0.83);
  for (int y = 0; y < height; y += 16) {
    // Odd rows start 16 pixels further right, which staggers the squares. They gather in one path
    // that is filled once at the end.
    for (int x = (y / 16 % 2) * 16; x < width; x += 32) cairo_rectangle(cr, x, y, 16, 16);
  }
  cairo_fill(cr);
}

}  // namespace

bool writeContactSheet(const fs::path& assetRoot, const fs::path& outPng) {
  std::vector<fs::path> files;
  std::error_code error;
  // The error code makes a failed step end the loop without throwing, and the check below then
  // rejects the whole scan.
  for (auto it = fs::recursive_directory_iterator(assetRoot, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  if (error || files.empty()) {
    stage::Log::format("ContactSheet::write,error,cannot read %s", assetRoot.c_str());
    return false;
  }
  // Directory order is unspecified; sorting fixes the cell order and which of two equally named
  // frames wins.
  std::sort(files.begin(), files.end());
  Tree tree;
  for (const fs::path& file : files) {
    if (file.extension() == ".plist" && readText(file).find("<key>frames</key>") != std::string::npos) readSheet(tree, file);
  }
  for (const fs::path& file : files) {
    bool image = file.extension() == ".png" || file.extension() == ".jpg";
    if (image && !tree.textures.count(file)) {
      if (Surface picture = loadImage(file)) tree.cells.push_back({fs::relative(file, assetRoot).string(), picture});
    }
    if (file.extension() == ".xml" && isCompanion(file)) readAnimation(tree, file);
  }
  // Rounds up: 41 cells need (41 + 19) / 20 = 3 rows.
  int rows = (int(tree.cells.size()) + kColumns - 1) / kColumns;
  int width = kColumns * kCell;
  // The last kLabel is the gap between cells and strips. With 3 rows and 2 strips the height is
  // 474 + 244 + 26 = 744, and the strips start at 500.
  int height = rows * (kCell + kLabel) + int(tree.strips.size()) * (kStripHeight + kLabel) + kLabel;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(sheet);
  paintChecks(cr, width, height);
  for (size_t i = 0; i < tree.cells.size(); ++i) {
    double x = double(i % kColumns) * kCell, y = double(i / kColumns) * (kCell + kLabel);
    paintFitted(cr, tree.cells[i].picture.get(), x + 4, y + 4, kCell - 8, kCell - 8);
    std::string name = tree.cells[i].name;
    // Keeps the last 21 bytes, since the end of a path tells files apart better than its start.
    if (name.size() > 22) name = "…" + name.substr(name.size() - 21);
    drawLabel(cr, name, x + 4, y + kCell + 12);
  }
  double y = rows * (kCell + kLabel) + kLabel;
  for (const auto& [name, frames] : tree.strips) {
    drawLabel(cr, name + " (" + std::to_string(frames.size()) + ")", 4, y + 10);
    double x = 4;
    for (const Surface& frame : frames) {
      if (x > width - kStripHeight) break;
      // Advancing by the painted width plus 6 leaves frames of equal width 6 pixels apart,
      // although each is centred in a wider box.
      x += paintFitted(cr, frame.get(), x, y + 14, kStripHeight * 1.6, kStripHeight - 4) + 6;
    }
    y += kStripHeight + kLabel;
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, outPng.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok) stage::Log::format("ContactSheet::write,error,cannot write %s", outPng.c_str());
  return ok;
}

}  // namespace assetgen
