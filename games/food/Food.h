// A ball to eat, with ripples spreading from behind it.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {

class Food : public Sprite {
 public:
  explicit Food(std::string_view picture);

  int getFoodType() const { return foodType_; }
  void setFoodType(int type) { foodType_ = type; }
  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }

 private:
  int foodType_ = 0;
  int index_ = 0;
};

}  // namespace mv
