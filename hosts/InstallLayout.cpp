/*
 * Picks the asset root from where the executable lies, falling back to the built-in
 * QUENZ_ASSET_ROOT.
 */
#include "hosts/InstallLayout.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace quenz {

std::string InstallLayout::assetRootFor(const std::string& exePath) {
  std::error_code error;
  // /usr/bin/quenz gives /usr/share/quenz.
  fs::path installed = fs::path(exePath).parent_path().parent_path() / "share" / "quenz";
  // With error passed, a failed lookup counts as not installed instead of throwing.
  if (fs::is_regular_file(installed / "Setting.xml", error)) return installed.lexically_normal().string();
  return QUENZ_ASSET_ROOT;
}

std::string InstallLayout::defaultAssetRoot() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string(QUENZ_ASSET_ROOT) : assetRootFor(exe.string());
}

}  // namespace quenz
