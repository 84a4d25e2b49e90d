#pragma once
// Decodes PNG and JPEG files (SDL2_image) into RGBA bytes, the form
// Texture::createFromRGBA takes. A missing or damaged image gives nothing
// and one log line; a truncated JPEG gives what libjpeg decoded of it and one
// log line.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

// Decoded pixels: rows from the top, R G B A per pixel, rows pitch bytes apart.
// The pixels stay the decoder's (no copy is made) and live as long as any copy
// of the record.
struct DecodedImage {
  int width = 0;
  int height = 0;
  int pitch = 0;
  const uint8_t* pixels = nullptr;
  std::shared_ptr<void> owner;

  // The pixel's channels at column x, row y (row 0 at the top).
  const uint8_t* at(int x, int y) const { return pixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4; }
};

class ImageDecoder {
 public:
  // Largest side accepted; beyond it no GPU takes the texture anyway.
  static constexpr int kMaxSide = 16384;

  // Decodes image bytes; source names the file in the log line.
  static std::optional<DecodedImage> decode(std::string_view bytes, const std::string& source);
  // Reads the file through Files and decodes it. Safe on helper threads once
  // readyForThreads() has run on the main thread.
  static std::optional<DecodedImage> load(const std::string& path);
  // Sets up the image libraries, which they would otherwise do on first use.
  static void readyForThreads();
  // Frees what the image libraries keep for the calling helper thread (SDL's
  // last error message); the last call of a thread that SDL did not start.
  static void endThread();
};

}  // namespace stage
