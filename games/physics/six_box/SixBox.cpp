#include "games/physics/six_box/SixBox.h"

#include <utility>

#include "engine/base/Format.h"

namespace mv::six_box {
namespace {

enum Picture { kFace, kEdge, kCorner, kOverlay };

// By E_BoxBorder. Unturned, the pictures show the left edge and the top left corner.
constexpr struct {
  Picture picture;
  float rotation;
} kBorders[] = {{kEdge, 90},    {kCorner, 0},   {kCorner, 90}, {kEdge, 270},
                {kCorner, 270}, {kCorner, 180}, {kEdge, 0},    {kEdge, 180}};

std::optional<SixBox::Piece> drawnPiece;

class PieceSprite : public Sprite {
 public:
  PieceSprite(std::string_view picture, SixBox::Piece kind) : Sprite(picture), kind_(kind) {}

  void visit(Canvas& canvas, const Placement& parent) const override {
    if (!drawnPiece || *drawnPiece == kind_) Sprite::visit(canvas, parent);
  }

 private:
  SixBox::Piece kind_;
};

}  // namespace

Sprite* SixBox::makePiece(Piece kind, std::string_view picture) { return make<PieceSprite>(picture, kind); }

void SixBox::drawOnly(std::optional<Piece> kind) { drawnPiece = kind; }

SixBox::SixBox(int group) : group_(group) {
  setSize({kSide, kSide});
  setAnchor({0.5f, 0.5f});
  face_ = addPiece(Piece::Face, kFace);
  overlay_ = addPiece(Piece::Overlay, kOverlay);
  for (std::size_t i = 0; i < borders_.size(); ++i) {
    const Picture picture = kBorders[i].picture;
    borders_[i] = addPiece(picture == kEdge ? Piece::Edge : Piece::Corner, picture);
    borders_[i]->setRotation(kBorders[i].rotation);
  }
}

Sprite* SixBox::addPiece(Piece kind, int picture) {
  return addChildAt(makePiece(kind, format("image/Six/six_square_%d.png", picture)), size().centre());
}

void SixBox::setColorIndex(const tagDataSixColors& colors) {
  face_->setColor(colors.first);
  overlay_->setColor(colors.second);
}

void SixBox::clearBorder(E_BoxBorder border) {
  if (Sprite* piece = std::exchange(borders_[static_cast<int>(border)], nullptr)) piece->removeFromParent();
}

}  // namespace mv::six_box
