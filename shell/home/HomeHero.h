// The home screen's hero, standing on this node's position. Tapped, it performs one of seven acts; each comes
// once before any comes again. A light copy stands in until the large animation has loaded.
#pragma once

#include "core/util/Roll.h"
#include "engine/scene/Node.h"

namespace mv {

class FingerHint;
class Skeleton;

class HomeHero : public Node {
 public:
  HomeHero();

  void showLargeHero();

 private:
  void cleanup() override;
  void addTapArea();
  void tapped();
  int drawAct();

  Skeleton* small_ = nullptr;
  Skeleton* large_ = nullptr;
  FingerHint* finger_ = nullptr;
  Roll actsLeft_;
};

}  // namespace mv
