#pragma once
// Checks the sprite sheets and frame animations in the order the game loads them
// at start-up, through the engine's sheet reader: every sheet reads, its texture
// decodes within 4096 x 4096 and holds every frame; every animation description
// has its keys, and each frame it names is in a sheet loaded before it (the game
// builds animations without adding frames); the roll animations last as long as
// the jump's rise; looping animations loop; the bosses' flare points lie inside
// their frames; the single frames the game asks for exist. The UI sheets and
// effects join through ThemeCheck, and the splash loads last.
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class SheetCheck {
 public:
  explicit SheetCheck(CheckReport& report) : report_(report) {}

  // The sheets and animations of start-up, then the checks of how they are used.
  void gameResources();
  void splash();
  // Adds a sheet's frames (the first sheet to hold a name wins).
  void sheet(const std::string& plist);
  // Checks the animation `name` described in folder + name + "/" + name + ".xml".
  void animation(const std::string& folder, const std::string& name);
  // A flat settings file (root children as keys), or empty after reporting it.
  std::map<std::string, std::string> settings(const std::string& path);
  // Whether the engine's sprite-frame cache holds the frame.
  bool hasFrame(const std::string& name) const;

 private:
  struct AnimationInfo {
    std::vector<std::string> frames;
    int loops = 0;
    double frameTime = 0;
  };

  void loadOrder(const std::vector<std::pair<std::string, std::vector<std::string>>>& order);
  void loops(const std::string& path, const std::string& name, int loops);
  void rolls();
  void flarePoints();
  void singleFrames();

  CheckReport& report_;
  std::map<std::string, AnimationInfo> animations_;
};

}  // namespace assetgen
