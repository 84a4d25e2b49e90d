/*
 * Turns asset paths into full paths, reads files, and keeps the writable directory and the content
 * scale. Reads by asset path and exists() go through fullPath, whose empty result means refused.
 * The writable directory is created and the scale read when first asked for; the setters change or
 * clear that stored state.
 */
#include "engine/content/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// An empty variable counts as unset. With neither variable usable the result is
// ./.local/share/quenz/, below the working folder.
std::string defaultWritablePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return withSlash(xdg) + "quenz/";
  const char* home = std::getenv("HOME");
  return withSlash(home && *home ? home : ".") + ".local/share/quenz/";
}

std::optional<std::string> readWholeFile(const std::string& fullPath) {
  std::error_code error;
  // Turns directories away before a size is asked of them; the error_code form reports failure
  // without throwing.
  if (!fs::is_regular_file(fullPath, error)) return std::nullopt;
  std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // The stream was opened at its end, so its position is the file's size. An empty file gives an
  // empty string, not a failure.
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace

Files& Files::shared() {
  static Files files;
  return files;
}

Files::Files() : assetRoot_(withSlash(QUENZ_ASSET_ROOT)), writablePath_(defaultWritablePath()) {}

void Files::setAssetRoot(const std::string& dir) {
  // Kept absolute, so that a full path never reads as relative to the root again.
  std::error_code error;
  assetRoot_ = withSlash(fs::absolute(dir, error).lexically_normal().string());
  // Also drops a scale fixed by setContentScale, so a host that wants its own must set it after
  // the root.
  contentScale_.reset();
}

std::string Files::fullPath(const std::string& path) const {
  if (path.empty() || path.front() == '/') return path;
  // Normalising first lets inner steps cancel out: "ui/../a.png" becomes "a.png" and passes, while
  // "ui/../../a.png" becomes "../a.png" and is refused.
  fs::path normal = fs::path(path).lexically_normal();
  if (!normal.empty() && *normal.begin() == "..") {
    Log::format("Files::fullPath,error,%s leaves the asset root", path.c_str());
    return {};
  }
  return assetRoot_ + normal.string();
}

bool Files::exists(const std::string& path) const {
  std::string full = fullPath(path);
  std::error_code error;
  return !full.empty() && fs::is_regular_file(full, error);
}

std::optional<std::string> Files::readText(const std::string& path) const {
  std::string full = fullPath(path);
  if (full.empty()) return std::nullopt;
  std::optional<std::string> text = readWholeFile(full);
  if (!text) Log::format("Files::read,error,cannot read %s", full.c_str());
  return text;
}

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path) const {
  std::optional<std::string> text = readText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

std::string Files::directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // The slash is kept so that callers can append a file name directly: "fonts/a.fnt" gives
  // "fonts/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Files::resolve(const std::string& dir, const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  // The two are simply joined, so dir needs its trailing slash: "ui/menu/" with "../a.png" gives
  // "ui/a.png".
  return fs::path(dir + path).lexically_normal().string();
}

const std::string& Files::writablePath() {
  if (!writableReady_) {
    std::error_code error;
    fs::create_directories(writablePath_, error);
    if (error) Log::format("Files::writablePath,error,cannot create %s: %s", writablePath_.c_str(), error.message().c_str());
    // Set even after a failure, so creation is tried and logged once until setWritablePath clears
    // the flag.
    writableReady_ = true;
  }
  return writablePath_;
}

void Files::setWritablePath(const std::string& dir) {
  writablePath_ = withSlash(dir);
  writableReady_ = false;
}

float Files::contentScale() {
  if (!contentScale_) contentScale_ = readContentScale();
  return *contentScale_;
}

// Zero, negative and NaN scales become 1, which keeps divisions by the scale sound.
void Files::setContentScale(float scale) { contentScale_ = scale > 0 ? scale : 1.0f; }

float Files::readContentScale() const {
  // Reads directly instead of through readText, because a missing file is normal here and should
  // log nothing.
  std::optional<std::string> text = readWholeFile(assetRoot_ + "content-scale");
  if (!text) return 1.0f;
  std::istringstream in(*text);
  float scale = 0;
  if (in >> scale && scale > 0) return scale;
  Log::format("Files::contentScale,error,%scontent-scale does not hold a positive number", assetRoot_.c_str());
  return 1.0f;
}

}  // namespace stage
