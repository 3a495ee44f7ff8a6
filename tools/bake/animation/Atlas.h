// The drawings of one animation, rendered and packed into sheets.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/animation/Matrix.h"
#include "tools/bake/svg/Image.h"

namespace mv::bake {

struct Piece {
  std::string markup;
  Point stretch;  // the largest that any pose shows it

  // Filled in by the packing.
  int sheet = 0;
  Box rect;
  Matrix toDrawing;  // from the rectangle's own pixels
};

// Gives `sheets` their pictures, keeping their number.
Failure packSheets(std::vector<Piece>& pieces, std::vector<Image>& sheets);

}  // namespace mv::bake
