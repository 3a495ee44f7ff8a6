// The endless column that scrolls down the middle of the window. Whatever is added to it scrolls too.
#pragma once

#include <deque>

#include "games/timing/column_cutter/BreakLine.h"

namespace mv::column_cutter {

class Column : public Node {
 public:
  static constexpr float kSpeed = 500;  // px/s

  // Stacks the first lines. The column must have its place in the window by now.
  void fill();
  void scroll(float dt);

  BreakLine* lineAt(Vec2 worldPoint) const;  // the lowest one there, if any
  // Cuts the line at that point, and everything below falls away from the side of the dash.
  void cut(BreakLine& line, Vec2 worldPoint, Side from);

 private:
  void addNewLine();
  void deleteOutLine();

  std::deque<BreakLine*> lines_;  // from the lowest
  BreakLine::E_LineType lastLineType_ = BreakLine::E_LineType::Flipping;
};

}  // namespace mv::column_cutter
