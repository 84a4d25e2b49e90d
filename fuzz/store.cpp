// Fuzz target: the key-value store's file. Each input is a store file: it is
// opened, read, changed and flushed, then opened again; a flush that reports
// success must be read back as written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// A scratch directory of this process, emptied before each input.
const std::filesystem::path& scratch() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quenz-fuzz-store-" + std::to_string(getpid()));
  return dir;
}

void readEverything(const stage::KeyValueStore& store) {
  for (const char* key : {"gold", "sound", "end1", "thew"}) {
    volatile int64_t number = store.getInteger(key, -1);
    volatile bool flag = store.getBool(key, true);
    volatile size_t length = store.getString(key).size();
    (void)number, (void)flag, (void)length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  std::error_code ignored;
  std::filesystem::remove_all(scratch(), ignored);
  std::filesystem::create_directories(scratch());
  std::string path = (scratch() / "store.sqlite").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bool flushed = false;
  {
    stage::KeyValueStore store(path);
    readEverything(store);
    store.setInteger("gold", 1234);
    store.setString("end1", "2027,3,1,500,");
    store.remove("best");
    flushed = store.flush();
  }
  if (!flushed) return 0;
  stage::KeyValueStore reopened(path);
  readEverything(reopened);
  if (reopened.getInteger("gold") != 1234 || reopened.getString("end1") != "2027,3,1,500," ||
      reopened.contains("best"))
    std::abort();
  return 0;
}
