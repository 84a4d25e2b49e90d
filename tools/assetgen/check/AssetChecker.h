#pragma once
// Checks a generated asset tree against what the game relies on, part by part:
// "data" (documents, maps, fonts, particles), "art" (sheets, animations, images,
// theme) and "audio" (the sound files). Files are read through the engine's
// loaders with the tree as their asset root (and a small software renderer for
// the textures). Every problem is printed as it is found. Main thread only.
#include <filesystem>
#include <set>
#include <string>

#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class AssetChecker {
 public:
  // The parts a check covers when none are named.
  static std::set<std::string> allParts() { return {"data", "art", "audio"}; }

  AssetChecker(std::filesystem::path root, std::set<std::string> parts)
      : root_(std::move(root)), parts_(std::move(parts)) {}

  // Runs the checks of the chosen parts into report.
  void run(CheckReport& report) const;

 private:
  bool covers(const char* part) const { return parts_.count(part) > 0; }

  std::filesystem::path root_;
  std::set<std::string> parts_;
};

}  // namespace assetgen
