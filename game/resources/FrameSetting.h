#pragma once
// A settings document describing a frame animation or an image list: the fixed
// animation keys, and prefix queries that walk the keys in byte-wise order (so
// two queries, e.g. "key" and "data", pair up entry by entry).
#include <string>
#include <vector>

#include "game/resources/BasXmlSetting.h"

class FrameSetting : public BasXmlSetting {
 public:
  // Fills the animation keys (defaults: 0, 0, unchanged, unchanged, 0, 0, 1); always true.
  bool loadFrame(int& start, int& end, std::string& prefix, std::string& postfix, float& frameTime, int& loops,
                 float& scale) const;
  // Reads "firstFrame" into name (unchanged when missing); true when name is then non-empty.
  bool firstFrame(std::string& name) const;
  // Append (never clear) the values, values or keys of every key starting with prefix.
  void getIntsBeginWith(const std::string& prefix, std::vector<int>& out) const;
  void getValuesBeginWith(const std::string& prefix, std::vector<std::string>& out) const;
  void getKeysBeginWith(const std::string& prefix, std::vector<std::string>& out) const;

 private:
  template <class Visit>
  void forEachWithPrefix(const std::string& prefix, Visit visit) const;
};
