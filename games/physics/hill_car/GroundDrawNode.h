// Draws a stretch of the course: the earth down to the bottom of the screen, and the turf along its top.
#pragma once

#include "engine/nodes/DrawNode.h"

namespace mv::hill_car {

class GroundDrawNode : public Node {
 public:
  GroundDrawNode();

  void DrawRange1(std::span<const Vec2> keyPoints);

 private:
  void addEarth(Vec2 from, Vec2 to);
  void addTurf(Vec2 from, Vec2 to);

  DrawNode* earthNode_;
  DrawNode* buriedNode_;  // stones and fossils, which show the speed on a level stretch
  DrawNode* groundNode_;
  Color earthColor_;
};

}  // namespace mv::hill_car
