#pragma once
// The game's configuration documents: the system settings, the string table and
// the sound table.
#include "tools/assetgen/AssetContext.h"

namespace assetgen {

class ConfigDocuments {
 public:
  // Writes Setting.xml, ui/lang/lang.xml and sound/sound.xml; false after logging.
  static bool write(const AssetContext& context);

  // The documents' bytes, for writing and for tests.
  static std::string settings();
  static std::string strings();
  static std::string sounds();
};

}  // namespace assetgen
