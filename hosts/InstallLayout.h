#pragma once
// Where the program finds its assets when no --assets is given: an installed
// program (PREFIX/bin/quenz) reads PREFIX/share/quenz; a program run from the
// build tree reads the tree the build generated.
#include <string>

namespace quenz {

class InstallLayout {
 public:
  // The asset root for this executable: the installed tree when it holds the
  // game's settings document, else the build's generated tree.
  static std::string defaultAssetRoot();
  // The same choice for an executable at exePath (testable without installing).
  static std::string assetRootFor(const std::string& exePath);
};

}  // namespace quenz
