// The "Next" row above the board: the numbers that the next drop brings.
#pragma once

#include "games/board/hex_merge/CellGird.h"

namespace mv::hex_merge {

int randomNumber();  // 1, 2, 4 or 8

class NextRow : public Node {
 public:
  NextRow();

  std::vector<int> values() const;
  void srandValue();  // four or five new ones

 private:
  void deal(int count);

  std::vector<CellGird*> cells_;
};

}  // namespace mv::hex_merge
