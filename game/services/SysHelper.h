#pragma once
// Where the game's own files go on the host: the writable directory and the
// picture a share hands over. No state.
#include <string>

class SysHelper {
 public:
  static SysHelper* getInstance();

  // The writable directory followed by "ss.jpg".
  std::string getScreenShotName() const;
  // The writable directory, with its trailing '/'.
  std::string getWritableDir() const;
  // The store's rating page is the platform's: nothing here.
  void openJudgePage(int) {}

 private:
  SysHelper() = default;
};
