// The airship: a node that turns about the gear, with its rider and a pan and a furnace on either side.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "games/timing/airship/Tilt.h"

namespace mv {
class Layout;
class Skeleton;
}  // namespace mv

namespace mv::airship {

enum Side { kLeft, kRight };
inline constexpr std::array kSides{kLeft, kRight};
using Weights = std::array<float, 2>;  // by side

constexpr float outwards(Side side) { return side == kLeft ? -1 : 1; }

class BalancePlayer : public Node {
 public:
  BalancePlayer();

  Vec2 panInWorld(Side side) const;
  bool reachesBelow(float worldY) const;

  // The parts of a cut land in the pans.
  void receive(const Weights& pieces, bool balanced);
  void emptyPans() { totals_ = {}; }
  void update2(float dt);
  void fall(std::function<void()> done);

  // "leftOver" and "rightOver" have the rider topple at the next step.
  void onFrameEvent(std::string_view name);
  // The rider's movements carry no frame events of their own, so these have nothing to do.
  void lightNingOver() {}
  void setPlayerData() {}
  void setScore() {}

 private:
  // The values are the rider's movements.
  enum class Pose { Level = 0, FarLeft = 1, Left = 2, OverLeft = 3, Right = 6, FarRight = 7, OverRight = 8 };

  Pose poseForAngle() const;
  void playerType(Pose movement);
  void rock(float leftExcess);

  Tilt tilt_;
  Weights totals_{};
  Pose pose_ = Pose::Level;
  std::optional<Pose> frameEvent_;
  Layout* layout_ = nullptr;
  Skeleton* rider_ = nullptr;
  std::array<Node*, 2> furnaces_{};
  std::array<Node*, 2> trails_{};
};

}  // namespace mv::airship
