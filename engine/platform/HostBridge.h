#pragma once
// The bridge to the host program: the host registers static methods under a
// class name, a method name and a signature, and the game looks them up the same
// way. A lookup of a method nobody registered finds nothing, and the caller then
// does nothing. Arguments are passed as texts. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace stage {

class HostBridge {
 public:
  using Method = std::function<void(const std::vector<std::string>& args)>;

  static HostBridge& shared();

  // Registers (or replaces) the method under its class, name and signature.
  void registerStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                            Method method);
  // The method, or null when none is registered under exactly these three.
  const Method* findStaticMethod(const std::string& className, const std::string& name,
                                 const std::string& signature) const;
  // Calls the method when it is registered; answers whether it was.
  bool callStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                        const std::vector<std::string>& args = {}) const;

 private:
  std::map<std::tuple<std::string, std::string, std::string>, Method> methods_;
};

}  // namespace stage
