/*
 * Keeps a registry of file kinds and uses it to turn one file into JSON text. The path is resolved
 * first, then the file's leading bytes and extension pick a kind, whose inspect function does the
 * loading. Log lines are captured meanwhile and become the warnings of a success or the error text
 * of a refusal.
 */
#include "engine/content/Inspector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/content/BitmapFontInspector.h"
#include "engine/content/ContentInspectors.h"
#include "engine/content/Files.h"
#include "engine/content/ParticleInspector.h"
#include "engine/content/TmxInspector.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

struct RegisteredKind {
  InspectorKind kind;
  std::string content;
};

// Kept in registration order, newest last, which kindFor() walks backwards. Being a local static,
// it exists as soon as anyone registers.
std::vector<RegisteredKind>& kinds() {
  static std::vector<RegisteredKind> registered;
  return registered;
}

void registerBuiltInsOnce() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so that a registerKind() made inside them returns from here at
  // once instead of recursing.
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
  // Bytes that are not valid UTF-8, as a path or log line may hold, are replaced; by default
  // dump() would throw on them.
  return nlohmann::json{{"error", message}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The newest kind that claims the file: by its content, or by its extension when
// the kind names no content or the file's content says nothing.
const InspectorKind* kindFor(const std::string& path) {
  std::string content = Inspector::contentOf(path);
  std::string extension = extensionOf(path);
  const std::vector<RegisteredKind>& all = kinds();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    bool byContent = !content.empty() && it->content == content;
    // A kind registered with a content is not chosen by extension once the file's content is
    // known: a .png file holding a map goes to a "tmx" kind, not to an "image" one. A kind without
    // content still matches by extension. The returned pointer is into the registry, so it holds
    // only until the next registration.
    bool byExtension = it->kind.extension == extension && (it->content.empty() || content.empty());
    if ((byContent || byExtension) && (!it->kind.claims || it->kind.claims(path))) return &it->kind;
  }
  return nullptr;
}

// The name of the root element of XML text, past the declaration, comments and doctype.
std::string rootElementOf(std::string_view text) {
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos && at + 1 < text.size()) {
    char next = text[at + 1];
    if (next != '?' && next != '!') break;
    // A comment ends at "-->" and not at the first ">", so <!-- a > b --><map width="3"> still
    // gives "map".
    size_t end = text.find(next == '!' && text.substr(at, 4) == "<!--" ? "-->" : ">", at);
    if (end == std::string_view::npos) return {};
    at = end;
  }
  if (at == std::string_view::npos) return {};
  size_t end = text.find_first_of(" \t\r\n/>", at + 1);
  return std::string(text.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
}

// Collects the log lines written while it lives and keeps them off standard output.
class QuietLog {
 public:
  QuietLog() : id_(Log::addSink([this](std::string_view line) { lines_.emplace_back(line); })) { Log::setQuiet(true); }
  ~QuietLog() {
    Log::setQuiet(false);
    Log::removeSink(id_);
  }
  // Each line once, in the order written.
  std::vector<std::string> distinctLines() const {
    std::vector<std::string> seen;
    for (const std::string& line : lines_)
      if (std::find(seen.begin(), seen.end(), line) == seen.end()) seen.push_back(line);
    return seen;
  }
  std::string joined() const {
    std::string text;
    for (const std::string& line : distinctLines()) text += (text.empty() ? "" : "; ") + line;
    return text;
  }

 private:
  // Declared before id_, so the list already exists when the constructor registers the sink that
  // fills it.
  std::vector<std::string> lines_;
  int id_;
};

}  // namespace

void Inspector::registerKind(InspectorKind kind) { registerKind(std::move(kind), ""); }

void Inspector::registerKind(InspectorKind kind, std::string content) {
  // The built-in kinds go in first, so a kind added by another module comes later and is asked
  // before them.
  registerBuiltInsOnce();
  kinds().push_back({std::move(kind), std::move(content)});
}

std::string Inspector::contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char buffer[1024] = {};
  in.read(buffer, sizeof buffer);
  // Only the bytes really read count; a missing or empty file gives an empty head and so an empty
  // answer.
  std::string_view head(buffer, static_cast<size_t>(in.gcount()));
  if (head.substr(0, 3) == "BMF") return "bmfont";
  if (head.substr(0, 4) == "\x89PNG" || head.substr(0, 3) == "\xFF\xD8\xFF") return "image";
  size_t first = head.find_first_not_of(" \t\r\n");
  // A UTF-8 byte-order mark is not white space, so the search for the first character restarts
  // behind it.
  if (head.substr(0, 3) == "\xEF\xBB\xBF") first = head.find_first_not_of(" \t\r\n", 3);
  if (first == std::string_view::npos) return {};
  head.remove_prefix(first);
  if (head.substr(0, 5) == "info " || head.substr(0, 7) == "common ") return "bmfont";
  if (head.empty() || head[0] != '<') return {};
  std::string root = rootElementOf(head);
  if (root == "map") return "tmx";
  if (root == "tileset") return "tsx";
  if (root == "template") return "tx";
  if (root == "font") return "bmfont";
  // Any other root name is returned unchanged, which is how "plist" comes out.
  return root;
}

std::string Inspector::inspectJson(const std::string& path, int* exitCode) {
  registerBuiltInsOnce();
  // Starts before the path is resolved and the file is loaded, so lines logged by either are
  // captured.
  QuietLog log;
  std::string full = locate(path);
  if (full.empty() || !Files::shared().exists(full)) return errorJson("cannot read " + path, exitCode);
  const InspectorKind* kind = kindFor(full);
  if (!kind) return errorJson("no loader reads " + extensionOf(path) + " files", exitCode);
  // On success inspect must return a JSON object, since the fields below are added by key.
  std::optional<nlohmann::json> result = kind->inspect(full);
  if (!result) return errorJson(log.joined().empty() ? "the loader refused " + path : log.joined(), exitCode);
  (*result)["file"] = full;
  // A kind that reports its own content scale keeps it.
  if (!result->contains("contentScale")) (*result)["contentScale"] = Files::shared().contentScale();
  (*result)["lengthUnit"] = "points";
  (*result)["warnings"] = log.distinctLines();
  *exitCode = 0;
  return result->dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace stage
