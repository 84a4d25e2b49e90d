#pragma once
// Collects what a check of the asset tree found: one line per problem,
// "subject: what is wrong", printed as it is found, and a count of the subjects
// checked.
#include <string>
#include <vector>

namespace assetgen {

class CheckReport {
 public:
  // Records and prints a problem with a subject (usually a file of the tree).
  void problem(const std::string& subject, const std::string& what);
  // Counts subjects as checked.
  void checked(int count = 1) { checked_ += count; }
  int problemCount() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }
  // "check: N checked, M problems".
  std::string summary() const;

 private:
  std::vector<std::string> lines_;
  int checked_ = 0;
};

}  // namespace assetgen
