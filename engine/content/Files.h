#pragma once
// Where assets are read from and where the program may write.
// The asset root is the one search path: a relative asset path is looked up
// below it, and a relative path that climbs out of it through ".." is refused
// (with one log line) rather than read. Absolute paths are taken as they are, so
// a path that went through fullPath() once can be handed on freely. The writable
// directory defaults to $XDG_DATA_HOME/quenz/ (else ~/.local/share/quenz/) and
// is created the first time it is asked for. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class Files {
 public:
  // The process-wide instance the loaders use.
  static Files& shared();

  Files();

  // Sets the asset root (the hosts' --assets; made absolute against the working
  // folder); the content scale is read again from it.
  void setAssetRoot(const std::string& dir);
  const std::string& assetRoot() const { return assetRoot_; }

  // The file's full path: absolute paths unchanged, relative ones joined to the
  // asset root. Empty (and one log line) when a relative path leaves the root.
  std::string fullPath(const std::string& path) const;
  // True when the path names a readable regular file.
  bool exists(const std::string& path) const;
  // The whole file, or nothing (with one log line) when it cannot be read.
  std::optional<std::vector<uint8_t>> readBytes(const std::string& path) const;
  std::optional<std::string> readText(const std::string& path) const;
  // The directory part of a path, with a trailing '/' (empty for a bare name).
  static std::string directoryOf(const std::string& path);
  // path taken relative to the folder dir (normalised); absolute paths unchanged.
  static std::string resolve(const std::string& dir, const std::string& path);

  // The writable directory with a trailing '/', created on first use.
  const std::string& writablePath();
  // Overrides the writable directory (the hosts' --data); created on next use.
  void setWritablePath(const std::string& dir);

  // Pixels per point of the asset tree: the number in the root's "content-scale"
  // file, 1 when there is none. Every loader divides pixel measures by it.
  float contentScale();
  // Fixes the content scale regardless of the file (tests, hosts).
  void setContentScale(float scale);

 private:
  float readContentScale() const;

  std::string assetRoot_;
  std::string writablePath_;
  bool writableReady_ = false;
  std::optional<float> contentScale_;
};

}  // namespace stage
