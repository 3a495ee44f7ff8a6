// One captioned picture on a contact sheet.
#pragma once

#include <string>

#include "tools/bake/svg/Image.h"

namespace mv::bake {

struct Cell {
  std::string caption;
  std::string detail;
  Image image;
  std::string backdrop;  // a CSS colour
};

}  // namespace mv::bake
