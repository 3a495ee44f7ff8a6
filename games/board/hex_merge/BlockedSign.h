// Shows why a number cannot move: a dashed line with a stop sign, and a red mark behind both its ends.
#pragma once

#include "games/board/hex_merge/CellGird.h"

namespace mv::hex_merge {

// It belongs beside the two cells, under their parent.
class BlockedSign : public Node {
 public:
  BlockedSign(CellGird& from, CellGird& to);

  // Puts the cells back as they were, and leaves.
  void dismiss();

 private:
  void addDashes(float length);

  std::array<CellGird*, 2> ends_;
};

}  // namespace mv::hex_merge
