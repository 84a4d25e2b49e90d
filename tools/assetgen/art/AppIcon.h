#pragma once
// The program's icon for the desktop's menus: hero 1's head before a sky and a
// gold coin on a rounded tile, drawn as vectors at every size of the hicolor
// icon theme so each size is sharp rather than scaled down from one picture.
#include <string>
#include <vector>

namespace assetgen {

// The square pixel sizes the icon is written at.
const std::vector<int>& appIconSizes();

// Writes DIR/hicolor/NxN/apps/NAME.png for every size; false (with a line on
// standard error) when a file cannot be written.
bool writeAppIcons(const std::string& dir, const std::string& name);

}  // namespace assetgen
