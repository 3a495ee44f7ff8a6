// One module of the tower: five by five squares, welded at random into groups. Its children are the groups,
// each a node with one body; its origin is the centre of the lower left square.
#pragma once

#include "games/physics/six_box/SixBox.h"

namespace mv::six_box {

class Box25 : public Node {
 public:
  static constexpr int kSquares = 5;  // along a side
  static constexpr float kSide = kSquares * SixBox::kSide;
  static constexpr int kMelonTag = 666;  // of a group's child that is no square

  // `value` is the group of colour records to paint it from.
  static Box25* create(int value) { return make<Box25>(value); }
  explicit Box25(int value);

  // The square that was built there, wherever it is now; none outside the grid.
  SixBox* getBox(int column, int row) const;

  // The colours a module may be painted in; its groups take theirs from the colour records instead.
  const std::vector<Color>& palette() const { return palette_; }

  void visit(Canvas& canvas, const Placement& parent) const override;

 private:
  void fillPalette();
  void addBoxes();
  int pickGroup(int column, int row) const;
  void addMelon();
  void clearInnerBorders(int column, int row);

  Ref<SixBox> grid_[kSquares][kSquares];
  std::vector<Color> palette_;
};

}  // namespace mv::six_box
