/*
 * Keeps the host's callbacks in one map keyed by the exact class, name and signature; a call is a
 * lookup, then an invocation through the pointer found.
 */
#include "engine/platform/HostBridge.h"

namespace stage {

HostBridge& HostBridge::shared() {
  static HostBridge bridge;
  return bridge;
}

void HostBridge::registerStaticMethod(const std::string& className, const std::string& name,
                                      const std::string& signature, Method method) {
  methods_[{className, name, signature}] = std::move(method);
}

const HostBridge::Method* HostBridge::findStaticMethod(const std::string& className, const std::string& name,
                                                       const std::string& signature) const {
  auto found = methods_.find({className, name, signature});
  // Points into the map's own node, so registering other methods leaves it valid, while
  // registering the same three again changes the function behind it.
  return found == methods_.end() ? nullptr : &found->second;
}

bool HostBridge::callStaticMethod(const std::string& className, const std::string& name,
                                  const std::string& signature, const std::vector<std::string>& args) const {
  const Method* method = findStaticMethod(className, name, signature);
  if (!method) return false;
  (*method)(args);
  return true;
}

}  // namespace stage
