#include "tools/assetgen/check/AssetChecker.h"

#include "tools/assetgen/check/DocumentCheck.h"

namespace assetgen {

void AssetChecker::run(CheckReport& report) const {
  DocumentCheck documents(root_, report);
  if (covers("data")) {
    documents.settings();
    documents.strings();
    documents.soundTable();
  }
  if (covers("audio")) documents.soundFiles();
}

}  // namespace assetgen
