// Writes one animation as the game reads it (engine/skeleton/SkeletonData.h describes the files).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/animation/Rig.h"
#include "tools/bake/svg/Image.h"

namespace mv::bake {

struct Animation {
  std::string path;
  std::string name;
  Box box;
  int sheetCount = 1;
  Rig rig;
  // The composed SVG of everything that a part may show, by the part's name and the drawing's id.
  std::map<std::pair<std::string, std::string>, std::string> markups;
};

// The description, then a picture and a frame list for each sheet.
std::vector<std::string> outputsOf(const Animation& animation);
Failure exportAnimation(const Animation& animation, const std::vector<std::string>& files);

}  // namespace mv::bake
