/*
 * Keeps each problem as a line and prints it at once, flushing so the line is out even if a later
 * check crashes.
 */
#include "tools/assetgen/check/CheckReport.h"

#include <cstdio>

namespace assetgen {

void CheckReport::problem(const std::string& subject, const std::string& what) {
  lines_.push_back(subject + ": " + what);
  ++checked_;
  std::printf("%s\n", lines_.back().c_str());
  std::fflush(stdout);
}

std::string CheckReport::summary() const {
  return "check: " + std::to_string(checked_) + " checked, " + std::to_string(problemCount()) + " problems";
}

}  // namespace assetgen
