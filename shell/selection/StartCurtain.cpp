/*
 * Covers the screen in blue, lets a ring shrink and a head pop up over it, and then calls `start`.
 * The cloth is opaque after 0.016 + 0.16 = 0.176 s and the head's sequence ends after 0.05 + 0.083
 * + 0.1 = 0.233 s, so the game starts behind a full cover; changing one time means checking the
 * other.
 */
#include "shell/selection/StartCurtain.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Panel.h"

namespace mv {
namespace {

constexpr Color kCurtainBlue{0, 149, 255};
constexpr float kRingRise = 30;  // px above the centre
constexpr float kHeadRise = 40;

Action appearAtScale(float seconds, float scale) {
  return together(scaleTo(seconds, scale), fadeIn(seconds));
}

}  // namespace

StartCurtain::StartCurtain(std::function<bool()> start) {
  Panel* cloth = addChild(make<Panel>(windowSize(), kCurtainBlue));
  // Touches are caught from the first moment, while the cloth is still transparent.
  cloth->setTouchEnabled(true);
  cloth->setOpacity(0);
  cloth->run(sequence(delay(0.016f), fadeIn(0.16f)));

  addHidden("image/universal/zhuanchang_quan.png", kRingRise, 4.5f)->run(appearAtScale(0.25f, 1));

  const Action startGame = call([this, start = std::move(start)] {
    // After a successful start the curtain stays up.
    if (!start()) removeFromParent();
  });
  addHidden("image/universal/zhuanchang_tou.png", kHeadRise, 0.16f)
      ->run(sequence(delay(0.05f), appearAtScale(0.083f, 1.33f), scaleTo(0.1f, 1), startGame));
}

Node* StartCurtain::addHidden(const char* picture, float rise, float scale) {
  Sprite* sprite = addChildAt(make<Sprite>(picture), windowCentre() + Vec2(0, rise));
  sprite->setScale(scale);
  sprite->setOpacity(0);
  return sprite;
}

}  // namespace mv
