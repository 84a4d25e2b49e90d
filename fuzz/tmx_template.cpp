// Fuzz target: object templates (.tx). The input is written as a template file
// that a fixed map's objects (a shape and a tile object) are made from.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/content/TmxParser.h"
#include "engine/core/Log.h"

namespace {

const std::string& scratchDir() {
  static const std::string dir = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("quenz-fuzz-template-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return dir;
}

constexpr std::string_view kMap =
    "<map width='4' height='3' tilewidth='32' tileheight='32'>"
    "<tileset firstgid='1' name='t' tilewidth='32' tileheight='32' tilecount='4' columns='2'/>"
    "<objectgroup name='o'><object id='1' template='fuzz.tx' x='3' y='4'/>"
    "<object id='2' template='fuzz.tx' gid='2' x='5' y='6'/></objectgroup></map>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::ofstream(scratchDir() + "fuzz.tx", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                                    static_cast<std::streamsize>(size));
  stage::TmxParser::parse(kMap, scratchDir(), "fuzz.tmx");
  return 0;
}
