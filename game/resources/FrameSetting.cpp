/*
 * Reads animation parameters and key families out of the inherited settings table. The three
 * prefix queries share one walk over the map and differ only in what they append.
 */
#include "game/resources/FrameSetting.h"

#include <cstdlib>

template <class Visit>
void FrameSetting::forEachWithPrefix(const std::string& prefix, Visit visit) const {
  // Map order is byte-wise, so "key10" comes before "key2". "data10" precedes "data2" in the same
  // way, which keeps two such queries aligned.
  for (const auto& [key, value] : entries())
    if (key.compare(0, prefix.size(), prefix) == 0) visit(key, value);
}

bool FrameSetting::loadFrame(int& start, int& end, std::string& prefix, std::string& postfix, float& frameTime,
                             int& loops, float& scale) const {
  getValue("start", start, 0);
  getValue("end", end, 0);
  // The string getter takes no default, so the caller's prefix and postfix stay as passed when the
  // key is missing.
  getValue("prefix", prefix);
  getValue("postfix", postfix);
  getValue("frameTime", frameTime, 0.0f);
  getValue("loops", loops, 0);
  getValue("scale", scale, 1.0f);
  return true;
}

bool FrameSetting::firstFrame(std::string& name) const {
  // A name that is already filled stays and yields true when the key is missing, so pass an empty
  // string to detect absence.
  getValue("firstFrame", name);
  return !name.empty();
}

void FrameSetting::getIntsBeginWith(const std::string& prefix, std::vector<int>& out) const {
  forEachWithPrefix(prefix, [&](const std::string&, const std::string& value) { out.push_back(std::atoi(value.c_str())); });
}

void FrameSetting::getValuesBeginWith(const std::string& prefix, std::vector<std::string>& out) const {
  forEachWithPrefix(prefix, [&](const std::string&, const std::string& value) { out.push_back(value); });
}

void FrameSetting::getKeysBeginWith(const std::string& prefix, std::vector<std::string>& out) const {
  forEachWithPrefix(prefix, [&](const std::string& key, const std::string&) { out.push_back(key); });
}
