#pragma once
// The default names of touch nodes: "n1", "n2", ... in call order, process-wide.
#include <string>

namespace uilib {

class NameGenerator {
 public:
  static NameGenerator* getInstance();
  // The next unused name; the reference stays valid until the next call.
  const std::string& getUnusedName();

 private:
  std::string prefix = "n";
  std::string lastName;
  int counter = 1;
};

}  // namespace uilib
