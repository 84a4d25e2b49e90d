#pragma once
// Prints a benchmark budget's closing line, the one ./quenz bench gathers:
// "budget NAME: VALUE UNIT (limit LIMIT) ok" (or "over" when VALUE > LIMIT).
#include <cstdio>

namespace bench {

inline void reportBudget(const char* name, double value, const char* unit, double limit) {
  std::printf("budget %s: %.3f %s (limit %g) %s\n", name, value, unit, limit, value <= limit ? "ok" : "over");
  std::fflush(stdout);
}

}  // namespace bench
