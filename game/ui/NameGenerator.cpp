/*
 * Counts up one shared number for all callers; the single instance is made on first use and never
 * deleted.
 */
#include "game/ui/NameGenerator.h"

namespace uilib {

NameGenerator* NameGenerator::getInstance() {
  static NameGenerator* instance = new NameGenerator();
  return instance;
}

const std::string& NameGenerator::getUnusedName() {
  lastName = prefix + std::to_string(counter++);
  return lastName;
}

}  // namespace uilib
