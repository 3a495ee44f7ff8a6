// What there is to pick up and to put into play. The numbers are those in the pictures' names.
#pragma once

namespace mv::ball_dodger {

enum ItemKind {
  kTurret = 1,
  kFire,
  kChargedShot,
  kWeb,
  kSaw,
  kShield,
  kLaser,
  kBomb,
  kBlast,  // never a pick-up: it is what a broken shield leaves
  kTravellingShot,
  kPredator,
  kMelon = 15,  // only a pick-up
};

struct ItemRule {
  bool isStatic;
  bool moveWithPlayer;
  float lifeTime;     // s
  const char* sound;  // of taking its pick-up
};

// From the turret to the predator.
inline constexpr ItemRule kItemRules[] = {
    {true, false, 10, "music/Charles/Charles_guns.mp3"},
    {true, false, 7, "music/Charles/Charles_fire.mp3"},
    {false, false, 5, "music/Charles/Charles_bomb02.mp3"},
    {true, false, 6, "music/Charles/Charles_web.mp3"},
    {true, true, 8, "music/Charles/Charles_saw.mp3"},
    {true, true, 1, "music/Charles/Charles_Shield.mp3"},
    {false, false, 8, "music/Charles/Charles_laser.mp3"},
    {true, false, 6, "music/Charles/Charles_bomb03.mp3"},
    {true, false, 6, nullptr},
    {false, false, 8, "music/Charles/Charles_bomb01.mp3"},
    {true, false, 10, nullptr},
};

constexpr const ItemRule& ruleOf(ItemKind kind) { return kItemRules[kind - kTurret]; }

}  // namespace mv::ball_dodger
