// One storey of the tower. It shows the left end of its picture, as wide as the box is.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::tower {

class TowerBox : public Sprite {
 public:
  static TowerBox* create(const std::string& picture, Size size) { return make<TowerBox>(picture, size); }
  TowerBox(const std::string& picture, Size size) : Sprite(picture, {{}, size}) {}

  // The picture of a placed storey, which a continue reloads.
  const std::string& getTexName() const { return texName_; }
  void setTexName(const std::string& picture) { texName_ = picture; }

  void setWidth(float width) { setTextureRect({0, 0, width, height()}); }

  // Reloads its picture and gives it a new width about a new centre.
  void rebuild(float width, float centreX) {
    const float storey = height();
    if (!texName_.empty()) setPicture(texName_);
    setTextureRect({0, 0, width, storey});
    setAnchor({0.5f, 0.5f});
    setX(centreX);
  }

 private:
  std::string texName_;  // only placed storeys have one
};

}  // namespace mv::tower
