// A plain round obstacle with a kind. The course is made of `ObstacleSet`s and has none of these.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::mirror_runners {

class Collider : public Sprite {
 public:
  // The kind is taken only when the picture is there.
  bool initCircle(std::string_view picture, int type) {
    setPicture(picture);
    if (!texture()) return false;
    setColliderType(type);
    return true;
  }

  int getColliderType() const { return colliderType_; }
  void setColliderType(int type) { colliderType_ = type; }

 private:
  int colliderType_ = 0;
};

}  // namespace mv::mirror_runners
