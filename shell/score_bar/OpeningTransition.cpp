/*
 * Lays a blue curtain, a ring and a head over the window and runs a timed sequence on each, with
 * no state kept afterwards.
 */
#include "shell/score_bar/OpeningTransition.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Panel.h"
#include "shell/score_bar/BarSpace.h"

namespace mv {
namespace {
enum Depth { kCurtainZ = 1000, kRingZ, kHeadZ };
constexpr Color kCurtainBlue{0, 149, 255};
}  // namespace

void playTransitionArmature(Node& bar) {
  Panel* curtain =
      bar.addChildAt(make<Panel>(windowSize(), kCurtainBlue, 255), bar_space::lowerLeft(), kCurtainZ);
  curtain->setTouchEnabled(true);
  // The curtain waits until the head is gone at 0.22 s, then fades. The ring spreads in between,
  // from 0.15 to 0.32 s.
  curtain->run(sequence(delay(0.22f), fadeOut(0.14f), removeSelf()));

  bar.addChildAt(make<Sprite>("image/universal/zhuanchang_quan.png"), bar_space::centre() + Vec2(0, 30),
                 kRingZ)
      ->run(sequence(delay(0.15f), together(scaleTo(0.17f, 2.3f), fadeOut(0.17f)), removeSelf()));
  bar.addChildAt(make<Sprite>("image/universal/zhuanchang_tou.png"), bar_space::centre() + Vec2(0, 40),
                 kHeadZ)
      ->run(sequence(scaleTo(0.15f, 1.25f), together(scaleTo(0.07f, 0.16f), fadeOut(0.07f)), removeSelf()));
}

}  // namespace mv
