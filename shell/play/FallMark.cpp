#include "shell/play/FallMark.h"

#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {

constexpr char kPicture[] = "image/universal/out.png";
constexpr float kScale = 0.7f;
constexpr float kBottomMargin = 10;  // px
constexpr Color kBurstColor{255, 56, 0};
constexpr int kZ = 10;

}  // namespace

void showFallMark(Node& parent, Vec2 position) {
  parent.addChildAt(effects().npcHeadDeath(kBurstColor), position, kZ);
  Sprite* mark = parent.addChildAt(make<Sprite>(kPicture), position, kZ);
  mark->setScale(kScale);
  mark->run(sequence(blink(0.5f, 3), removeSelf()));
}

void showFallMarkAtBottom(Node& parent, float x) {
  showFallMark(parent, {x, pictureSize(kPicture).height * kScale / 2 + kBottomMargin});
}

}  // namespace mv
