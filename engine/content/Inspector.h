#pragma once
// What `quenz --inspect FILE` prints: FILE loaded by the engine's own loader for
// its kind, and the loader's result as JSON, so an artist can see what the game
// reads from a file or why it refuses it ({"error": "..."} and exit code 1).
//
// Kinds are chosen by file extension (any case); several kinds may share one
// (.plist: sprite sheets, particle systems, plain lists), and the most recently
// registered kind that claims the file wins. The content kinds register
// themselves (.tmx, .tsx, .plist sheets, particle systems and plain lists, .fnt,
// .png, .jpg, .jpeg); other modules (sound) add theirs with registerKind()
// before inspectJson() runs.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace stage {

struct InspectorKind {
  // Lower-case extension with its dot, e.g. ".fnt".
  std::string extension;
  // True when this kind reads the file; empty = every file with the extension.
  std::function<bool(const std::string& path)> claims;
  // What the loader read, or nothing when it refused the file (its log lines
  // become the error text).
  std::function<std::optional<nlohmann::json>(const std::string& path)> inspect;
};

class Inspector {
 public:
  // Adds a kind; it is asked before the kinds registered earlier.
  static void registerKind(InspectorKind kind);
  // The JSON text for path (a file path as given on the command line); sets
  // *exitCode to 0, or to 1 when the file could not be loaded. Log lines written
  // while loading go to the log sinks only, not to standard output.
  static std::string inspectJson(const std::string& path, int* exitCode);
};

}  // namespace stage
