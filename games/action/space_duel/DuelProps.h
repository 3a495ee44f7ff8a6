// What floats across between the two ships, and what comes of shooting it: a shotgun's pellets, a bolt of
// lightning or a watermelon.
#pragma once

#include "engine/nodes/Sprite.h"
#include "games/action/space_duel/SpaceThingHero.h"
#include "shell/play/NodeList.h"

namespace mv::space_duel {

class DuelProps {
 public:
  static constexpr char kLightningSkeleton[] = "SpaceThing_shandian";

  // They cross the layer at the height `laneY`.
  DuelProps(Node& layer, float laneY) : layer_(layer), laneY_(laneY) {}

  void step();

  // Whether a bullet at that point set off the shotgun or the lightning, which then fires for its side.
  bool trigger(Vec2 point, HeroType side);
  // The watermelon at that point, if there is one.
  Sprite* watermelonAt(Vec2 point) const;
  bool lightningStrikes(Vec2 point) const;
  std::vector<Sprite*> pellets() const { return propBullets_.all(); }
  void removePellets() { propBullets_.removeAll(); }

 private:
  enum Kind { kShotgun = 1, kLightning, kWatermelon };

  void createGrops();
  void createWatermelon();
  void sendAcross(Ref<Sprite>& slot, const char* picture, Kind kind);
  void createPropBullet(HeroType side, Vec2 point);
  void createPropLightning(HeroType side, Vec2 point);

  Node& layer_;
  float laneY_;
  float propTimer_ = 5;  // s
  Ref<Sprite> prop_;     // its tag is its kind
  Ref<Sprite> watermelon_;
  Ref<Skeleton> lightning_;
  NodeList<Sprite> propBullets_;
};

}  // namespace mv::space_duel
