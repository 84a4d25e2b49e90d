#pragma once
// Checks the configuration documents the way the game reads them: Setting.xml
// (language list and map range), the string table (english block first, every
// text id in both blocks, no blanks around a text) and the sound table (every
// music and effect id, and with the audio part its files).
#include <filesystem>

#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class DocumentCheck {
 public:
  DocumentCheck(std::filesystem::path root, CheckReport& report) : root_(std::move(root)), report_(report) {}

  void settings();
  void strings();
  void soundTable();
  // The files the sound table names: present and Ogg streams.
  void soundFiles();

 private:
  std::filesystem::path root_;
  CheckReport& report_;
};

}  // namespace assetgen
