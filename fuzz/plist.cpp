// Fuzz target: XML property lists, walked to the bottom once parsed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/Plist.h"
#include "engine/core/Log.h"

namespace {

// Asks each value for its string, flag, number, dictionary and array alike, whatever type it
// holds, so the mismatched reads run too. The recursion goes as deep as the list nests.
size_t walk(const stage::PlistValue& value) {
  size_t count = 1 + value.asString().size() + static_cast<size_t>(value.asBool());
  for (const auto& [key, child] : value.dict()) count += key.size() + walk(child);
  for (const auto& child : value.array()) count += walk(child);
  return count + static_cast<size_t>(value.asInt() & 1) + (value.asDouble() > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  auto list = stage::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
  // The sum is dropped; only the reads that make it matter.
  if (list) walk(*list);
  return 0;
}
