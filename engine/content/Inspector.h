#pragma once
// What `quenz --inspect FILE` prints: FILE loaded by the engine's own loader for
// its kind, and the loader's result as JSON, so an artist can see what the game
// reads from a file or why it refuses it ({"error": "..."} and exit code 1).
//
// Kinds are chosen by the file's content (its first bytes: a PNG or JPEG
// signature, a binary or text BMFont, the root element of an XML file), so a
// font named .txt is read as a font; a file whose content names no kind is
// chosen by extension (any case). Several kinds may share one content or
// extension (plists: sprite sheets, particle systems, plain lists), and the most
// recently registered kind that claims the file wins. The content kinds register
// themselves (maps, tilesets, templates, plists, fonts, images); other modules
// (sound) add theirs with registerKind() before inspectJson() runs.
//
// Every result also says the content scale and the unit of its lengths
// ("points": pixels divided by the content scale), and lists under "warnings"
// every warning (and error) line the load wrote although it succeeded.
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
  // Adds a kind chosen by extension; it is asked before the kinds registered earlier.
  static void registerKind(InspectorKind kind);
  // Adds a kind that reads files whose content Inspector::contentOf() names
  // content ("tmx", "tsx", "tx", "plist", "bmfont", "image"), whatever their
  // extension; the extension still counts for files whose content says nothing.
  static void registerKind(InspectorKind kind, std::string content);
  // The JSON text for path (a file path as given on the command line); sets
  // *exitCode to 0, or to 1 when the file could not be loaded. Log lines written
  // while loading go to the log sinks only, not to standard output.
  static std::string inspectJson(const std::string& path, int* exitCode);
  // What the file's first bytes say it holds: "tmx", "tsx", "tx", "plist",
  // "bmfont", "image", or the root element of another XML file; empty when they say nothing.
  static std::string contentOf(const std::string& path);
};

}  // namespace stage
