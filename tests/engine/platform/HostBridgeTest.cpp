/*
 * Registers C++ handlers under a class name, method name and JNI signature, then looks them up and
 * calls them by the same three strings. A call reports whether a handler was found and passes it
 * the string arguments.
 */
#include "engine/platform/HostBridge.h"

#include <gtest/gtest.h>

using stage::HostBridge;

TEST(HostBridge, FindsOnlyTheExactClassNameAndSignature) {
  HostBridge bridge;
  std::vector<std::string> received;
  bridge.registerStaticMethod("com/host/Helper", "share", "(Ljava/lang/String;)V",
                              [&](const std::vector<std::string>& args) { received = args; });
  EXPECT_NE(bridge.findStaticMethod("com/host/Helper", "share", "(Ljava/lang/String;)V"), nullptr);
  // The first three entries each differ from the registered method in one part, so every part must
  // take part in the match.
  const std::vector<std::tuple<std::string, std::string, std::string>> misses = {
      {"com/host/Other", "share", "(Ljava/lang/String;)V"},
      {"com/host/Helper", "shareGame", "(Ljava/lang/String;)V"},
      {"com/host/Helper", "share", "()V"},
      {"", "", ""},
  };
  for (const auto& [cls, name, sig] : misses) {
    EXPECT_EQ(bridge.findStaticMethod(cls, name, sig), nullptr) << cls << " " << name << " " << sig;
    EXPECT_FALSE(bridge.callStaticMethod(cls, name, sig, {"x"}));
  }
  // Still empty, so none of the failed calls reached the handler.
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(bridge.callStaticMethod("com/host/Helper", "share", "(Ljava/lang/String;)V", {"hello"}));
  EXPECT_EQ(received, std::vector<std::string>{"hello"});
}

TEST(HostBridge, RegisteringAgainReplacesTheMethod) {
  HostBridge& bridge = HostBridge::shared();
  int which = 0;
  bridge.registerStaticMethod("C", "m", "()V", [&](const auto&) { which = 1; });
  // Same three strings as above, so only this handler runs and the result is 2.
  bridge.registerStaticMethod("C", "m", "()V", [&](const auto&) { which = 2; });
  bridge.callStaticMethod("C", "m", "()V");
  EXPECT_EQ(which, 2);
}
