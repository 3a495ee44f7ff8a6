// Searches for a way through the cave as a person could fly it: the finger moves only on a slow beat, and
// the helicopter keeps its distance from everything.
#pragma once

#include <set>
#include <tuple>

#include "games/action/cave_copter/Flight.h"
#include "games/action/cave_copter/HellyCopterCSB.h"

namespace mv::cave_copter {

struct Copter {
  Vec2 position;
  Flight flight;

  void setFinger(bool down) {
    if (down != flight.holding()) down ? flight.press() : flight.release();
  }
  void step() { position += {Flight::kForwardSpeed, flight.advance(1 / 60.f)}; }
};

class CavePilot {
 public:
  static constexpr int kBeat = 10;  // steps

  explicit CavePilot(float clearance) : room_{65 + 2 * clearance, 80 + 2 * clearance} {}

  // Takes note of a section's obstacles, as if its origin were at `origin`.
  void see(const HellyCopterCSB& section, Vec2 origin) {
    for (const Node* item : section.items()) {
      if (item->tag() > HellyCopterCSB::kHazard) continue;
      const Rect box = item->worldBox();
      obstacles_.emplace_back(box.origin() - section.worldPosition() + origin, box.size());
    }
  }
  const std::vector<Rect>& obstacles() const { return obstacles_; }

  // One beat with the finger down or up. False if that comes too close to something.
  bool fly(Copter& copter, bool down) const {
    copter.setFinger(down);
    for (int i = 0; i < kBeat; ++i) {
      copter.step();
      const Rect box = Rect::around(copter.position + Vec2(-9, 0), room_);
      if (std::ranges::any_of(obstacles_, [&](const Rect& other) { return other.intersects(box); }))
        return false;
    }
    return true;
  }

  // Where these copters, which are abreast, can be on reaching `x`. Of near-equals only one is kept.
  std::vector<Copter> reach(std::vector<Copter> copters, float x) const {
    while (!copters.empty() && copters.front().position.x < x) {
      std::set<std::tuple<int, int, bool>> seen;
      std::vector<Copter> next;
      for (const Copter& from : copters) {
        for (const bool down : {false, true}) {
          Copter to = from;
          if (!fly(to, down)) continue;
          const float climb = to.position.y - from.position.y;
          if (seen.emplace(std::lround(to.position.y / 16), std::lround(climb / 16), down).second)
            next.push_back(to);
        }
      }
      copters = std::move(next);
    }
    return copters;
  }

 private:
  Size room_;
  std::vector<Rect> obstacles_;
};

}  // namespace mv::cave_copter
