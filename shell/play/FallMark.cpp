/*
 * Shows a burst and a blinking mark at one point; the two edge functions only work out that point
 * and pass it on.
 */
#include "shell/play/FallMark.h"

#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr char kPicture[] = "image/universal/out.png";
constexpr float kScale = 0.7f;
constexpr float kEdgeMargin = 10;  // px
constexpr Color kBurstColor{255, 56, 0};
constexpr int kZ = 10;

}  // namespace

Node* makeOutMark() {
  Sprite* mark = make<Sprite>(kPicture);
  mark->run(sequence(blink(0.5f, 3), removeSelf()));
  return mark;
}

void showFallMark(Node& parent, Vec2 position) {
  parent.addChildAt(effects().npcHeadDeath(kBurstColor), position, kZ);
  parent.addChildAt(makeOutMark(), position, kZ)->setScale(kScale);
}

void showFallMarkAtBottom(Node& parent, float x) {
  // Half the scaled height plus the margin: a picture 100 px high is centred at 45, which leaves
  // 10 px below it.
  showFallMark(parent, {x, pictureSize(kPicture).height * kScale / 2 + kEdgeMargin});
}

void showFallMarkAtSide(Node& parent, Vec2 exit) {
  // Measured in window coordinates, so the parent's left edge must be the window's.
  const float inset = pictureSize(kPicture).width * kScale / 2 + kEdgeMargin;
  showFallMark(parent, {exit.x < windowWidth() / 2 ? inset : windowWidth() - inset, exit.y});
}

}  // namespace mv
