// The parts and movements of an animation as its source states them, with the rigs that it names brought in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/animation/Fields.h"
#include "tools/bake/animation/Track.h"

namespace mv::bake {

// How a part is repeated: each copy is one step further than the one before.
struct Copies {
  int count = 1;
  Point around;
  Point at;
  double rotate = 0;
  Point scale{1, 1};
  double delay = 0;  // s
};

struct Part {
  std::string name;
  std::string parent;
  std::string drawing;
  std::string classes;
  std::string style;
  Matrix place;
  Point pivot;
  double opacity = 1;
  bool hidden = false;
  Copies copies;
};

using Tracks = std::map<std::string, Track>;  // by property

struct Movement {
  std::string name;
  double length = 1;  // s
  bool loops = false;
  std::map<std::string, Tracks> keys;  // by part
};

struct Rig {
  std::vector<Part> parts;  // back to front
  std::vector<Movement> movements;

  // Null if there is none of that name.
  const Part* part(const std::string& name) const;
};

// Reads "parts" and "movements". Unless the plan has failed, the parts form a tree.
Rig readRig(Plan& plan, Fields& source);

}  // namespace mv::bake
