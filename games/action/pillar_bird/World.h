// The ground and the pillars, which scroll past the bird: laid down ahead of it and dropped behind it.
#pragma once

#include "games/action/pillar_bird/PillarPair.h"
#include "shell/play/NodeList.h"

namespace mv::pillar_bird {

class World : public Node {
 public:
  World();

  void keepUpGround();
  void keepUpPillars();
  void createObstacle();
  void removePillarsInTheWay();

  const NodeList<PillarPair>& obstacles() const { return obstacles_; }

 private:
  void createBase(float x);

  NodeList<Node> backgrounds_;
  NodeList<PillarPair> obstacles_;
};

}  // namespace mv::pillar_bird
