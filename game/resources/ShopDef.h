#pragma once
// One entry of the shop price table in the theme file.
#include <string>

struct ShopDef {
  std::string name;
  std::string id;
  float value = 0;
};
