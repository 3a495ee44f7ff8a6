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

}  // namespace

SixBox::SixBox(int group) : group_(group) {
  setSize({kSide, kSide});
  setAnchor({0.5f, 0.5f});
  face_ = addPiece(kFace);
  overlay_ = addPiece(kOverlay);
  for (std::size_t i = 0; i < borders_.size(); ++i) {
    borders_[i] = addPiece(kBorders[i].picture);
    borders_[i]->setRotation(kBorders[i].rotation);
  }
}

Sprite* SixBox::addPiece(int picture) {
  return addChildAt(make<Sprite>(format("image/Six/six_square_%d.png", picture)), size().centre());
}

void SixBox::setColorIndex(const tagDataSixColors& colors) {
  face_->setColor(colors.first);
  overlay_->setColor(colors.second);
}

void SixBox::clearBorder(E_BoxBorder border) {
  if (Sprite* piece = std::exchange(borders_[static_cast<int>(border)], nullptr)) piece->removeFromParent();
}

}  // namespace mv::six_box
