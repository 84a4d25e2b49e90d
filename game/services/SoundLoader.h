#pragma once
// The sound table: small integer ids mapped to sound files by "sound/sound.xml"
// (child elements "sound" of the root, attribute "num" = id, text = path; the
// first entry of an id counts).
#include <map>
#include <string>

class SoundLoader {
 public:
  virtual ~SoundLoader() = default;

  // Stores the path and parses the table; a missing or broken file leaves it empty.
  void setXmlPath(const std::string& path);
  // Hit: out = the entry's resource path, true. Miss: out unchanged, one log line, false.
  bool getSoundPath(int id, std::string& out) const;

 protected:
  void parseXml();

  std::map<int, std::string> sounds;
  std::string xmlPath;
};
