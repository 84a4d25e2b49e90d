#pragma once
// Checks the configuration documents the way the game reads them: Setting.xml
// (language list and map range), the string table (english block first, every
// text id the game shows in both blocks, no blanks around a text) and the sound
// table (music 1 to 4 and effects 6 to 27, and with the audio part their files).
// Paths are read through the engine's Files from its asset root.
#include <string>
#include <vector>

#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class DocumentCheck {
 public:
  explicit DocumentCheck(CheckReport& report) : report_(report) {}

  void settings();
  void strings();
  void soundTable();
  // The files the sound table names: Ogg streams, tracks of 30 to 60 s, effects of at most 5 s.
  void soundFiles();

  // After strings(): the texts of the tips (shown in the intro font) in every block.
  const std::vector<std::string>& tipTexts() const { return tipTexts_; }
  // The ids the game asks the string table for.
  static std::vector<int> textIds();

 private:
  CheckReport& report_;
  std::vector<std::string> tipTexts_;
};

}  // namespace assetgen
