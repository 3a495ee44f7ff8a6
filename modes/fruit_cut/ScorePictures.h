// The badges for combos and critical cuts. A new one steps aside for those that are still showing.
#pragma once

#include "engine/nodes/Sprite.h"
#include "shell/play/NodeList.h"

namespace mv::fruit_cut {

class ScorePictures {
 public:
  explicit ScorePictures(Node& layer) : layer_(layer), point_(layer.size().centre()) {}

  void aimAt(Vec2 point) { point_ = point; }
  void addScorePicByStr(std::string_view name);

 private:
  void stepAside(const std::vector<Sprite*>& showing);
  void fixScorePosition(float margin);
  void scorePicRemove(Sprite* picture);

  Node& layer_;
  NodeList<Sprite> pictures_;
  Vec2 point_;
};

}  // namespace mv::fruit_cut
