// The stadium: the track, the throw area, the grass and the sky above them. It moves as the camera.
#pragma once

#include <deque>

#include "engine/nodes/Sprite.h"

namespace mv::javelin {

class Thorw2RioRole;

class Field : public Node {
 public:
  static constexpr float kTrackY = 340;  // where things stand

  Field();

  // How much of the throw area, from 0 to 1, lies left of that x of the field. Negative before it.
  float shareOfThrowAreaAt(float x) const { return (x - throwArea_->x()) / throwArea_->width(); }
  float metresAt(float x) const;

  void addClouds();
  void renewLand();
  // Keeps the javelin in view. True once it has landed.
  bool follow(Thorw2RioRole& javelin);

 private:
  void addLand(float x);
  void addBestMarker();
  void recede(Thorw2RioRole& javelin, float shrink);
  float lineX() const { return throwArea_->box().right(); }

  std::deque<Sprite*> landPieces_;
  Sprite* throwArea_ = nullptr;
  std::vector<Sprite*> clouds_;
  float cloudDepth_ = 0;
};

}  // namespace mv::javelin
