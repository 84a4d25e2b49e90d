#pragma once
// A UI sprite sheet named by the theme file: its property list and texture.
#include <string>

struct UiThemeResource {
  std::string sheet;
  std::string texture;
};
