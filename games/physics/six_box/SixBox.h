// One square of the tower, with the pieces of outline that mark off its group.
#pragma once

#include <array>

#include "core/config/ConfigRecords.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/Shape.h"

namespace mv::six_box {

class SixBox : public Node {
 public:
  static constexpr float kSide = 70;
  static constexpr Material kMaterial{.density = 0.3f, .restitution = 0, .friction = 0.8f};

  enum class E_BoxBorder { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Left, Right };

  explicit SixBox(int group);

  int group() const { return group_; }
  void setColorIndex(const tagDataSixColors& colors);
  void clearBorder(E_BoxBorder border);

 private:
  Sprite* addPiece(int picture);

  int group_;
  Sprite* face_;
  Sprite* overlay_;
  std::array<Sprite*, 8> borders_{};  // by E_BoxBorder; none where cleared
};

}  // namespace mv::six_box
