// The count of hits over the pomegranate, which turns into "+n" when it bursts.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/BitmapLabel.h"

namespace mv::fruit_cut {

class HitCounter : public Node {
 public:
  HitCounter();

  void showHit(int hits, Vec2 position);
  void showTotal(int hits);
  void fadeAway();

 private:
  Node* caption_;
  BitmapLabel* count_;
  Node* plus_;
  BitmapLabel* total_;
};

}  // namespace mv::fruit_cut
