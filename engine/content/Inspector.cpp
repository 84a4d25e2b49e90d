#include "engine/content/Inspector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/content/BitmapFontInspector.h"
#include "engine/content/ContentInspectors.h"
#include "engine/content/Files.h"
#include "engine/content/ParticleInspector.h"
#include "engine/content/TmxInspector.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

std::vector<InspectorKind>& kinds() {
  static std::vector<InspectorKind> registered;
  return registered;
}

void registerBuiltInsOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  ContentInspectors::registerAll();
  TmxInspector::registerKinds();
  BitmapFontInspector::registerKind();
  ParticleInspector::registerKind();
}

std::string extensionOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// A command-line path as given (relative to the working folder), else below the asset root.
std::string locate(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) return std::filesystem::absolute(path, error).lexically_normal().string();
  return Files::shared().fullPath(path);
}

std::string errorJson(const std::string& message, int* exitCode) {
  *exitCode = 1;
  return nlohmann::json{{"error", message}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

const InspectorKind* kindFor(const std::string& path) {
  std::string extension = extensionOf(path);
  const std::vector<InspectorKind>& all = kinds();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (it->extension == extension && (!it->claims || it->claims(path))) return &*it;
  }
  return nullptr;
}

// Collects the log lines written while it lives and keeps them off standard output.
class QuietLog {
 public:
  QuietLog() : id_(Log::addSink([this](std::string_view line) { lines_.emplace_back(line); })) { Log::setQuiet(true); }
  ~QuietLog() {
    Log::setQuiet(false);
    Log::removeSink(id_);
  }
  std::string joined() const {
    std::string text;
    std::vector<std::string> seen;
    for (const std::string& line : lines_) {
      if (std::find(seen.begin(), seen.end(), line) != seen.end()) continue;
      seen.push_back(line);
      text += (text.empty() ? "" : "; ") + line;
    }
    return text;
  }

 private:
  std::vector<std::string> lines_;
  int id_;
};

}  // namespace

void Inspector::registerKind(InspectorKind kind) {
  registerBuiltInsOnce();
  kinds().push_back(std::move(kind));
}

std::string Inspector::inspectJson(const std::string& path, int* exitCode) {
  registerBuiltInsOnce();
  QuietLog log;
  std::string full = locate(path);
  if (full.empty() || !Files::shared().exists(full)) return errorJson("cannot read " + path, exitCode);
  const InspectorKind* kind = kindFor(full);
  if (!kind) return errorJson("no loader reads " + extensionOf(path) + " files", exitCode);
  std::optional<nlohmann::json> result = kind->inspect(full);
  if (!result) return errorJson(log.joined().empty() ? "the loader refused " + path : log.joined(), exitCode);
  (*result)["file"] = full;
  *exitCode = 0;
  return result->dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace stage
