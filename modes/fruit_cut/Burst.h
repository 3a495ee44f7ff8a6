// The mess that the pomegranate makes: seven flying pieces, and juice all over the window.
#pragma once

#include <functional>

#include "engine/nodes/Sprite.h"

namespace mv::fruit_cut {

class Burst {
 public:
  explicit Burst(Node& layer) : layer_(layer) {}

  void splatterCentre();
  // In slow motion at first. `settled` is called when the pieces have flown and the juice starts to run.
  void explode(const Node& fruit, const std::function<void()>& settled);

 private:
  void addShuiGuoZhi();
  void addPieceFruit();
  void addSplat(Vec2 fromCentre, int leastTenths, int mostTenths);
  void drainSplats();
  // The splats' turn between waiting and fading, in which nothing happens.
  static void modeTwoBgOut() {}

  Node& layer_;
  std::vector<Sprite*> pieces_;
  std::vector<Sprite*> splats_;
};

}  // namespace mv::fruit_cut
