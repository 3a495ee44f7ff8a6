// One storey of the tower. It shows the left end of its picture, as wide as the box is.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::tower {

class TowerBox : public Sprite {
 public:
  static TowerBox* create(const std::string& picture, Size size) { return make<TowerBox>(picture, size); }
  TowerBox(const std::string& picture, Size size) : Sprite(picture, {{}, size}) {}

  void setWidth(float width) { setTextureRect({0, 0, width, height()}); }

  // Gives it a new width about a new centre.
  void rebuild(float width, float centreX) {
    setWidth(width);
    setAnchor({0.5f, 0.5f});
    setX(centreX);
  }
};

}  // namespace mv::tower
