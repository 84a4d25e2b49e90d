/*
 * Holds one options object, built on the first call.
 */
#include "game/shell/LaunchOptions.h"

namespace quenz {

LaunchOptions& LaunchOptions::shared() {
  static LaunchOptions options;
  return options;
}

}  // namespace quenz
