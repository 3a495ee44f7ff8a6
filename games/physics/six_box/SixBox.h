// One square of the tower, with the pieces of outline that mark off its group.
#pragma once

#include <array>
#include <optional>

#include "core/config/ConfigRecords.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/Shape.h"

namespace mv::six_box {

class SixBox : public Node {
 public:
  static constexpr float kSide = 70;
  static constexpr Material kMaterial{.density = 0.3f, .restitution = 0, .friction = 0.8f};

  enum class E_BoxBorder { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Left, Right };
  // The kinds of picture in a module, in the order in which it draws them.
  enum class Piece { Face, Overlay, Edge, Corner, Melon };
  static constexpr int kPieceKinds = 5;

  // A picture of one kind, which is left out while a module draws the other kinds.
  static Sprite* makePiece(Piece kind, std::string_view picture);
  // Kind by kind, every kind of a whole module is one draw call instead of one a square. Squares do not
  // overlap, so the picture stays the same. Nothing means all kinds.
  static void drawOnly(std::optional<Piece> kind);

  explicit SixBox(int group);

  int group() const { return group_; }
  void setColorIndex(const tagDataSixColors& colors);
  void clearBorder(E_BoxBorder border);

 private:
  Sprite* addPiece(Piece kind, int picture);

  int group_;
  Sprite* face_;
  Sprite* overlay_;
  std::array<Sprite*, 8> borders_{};  // by E_BoxBorder; none where cleared
};

}  // namespace mv::six_box
