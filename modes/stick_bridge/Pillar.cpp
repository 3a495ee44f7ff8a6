#include "modes/stick_bridge/Pillar.h"

#include "engine/nodes/ColorLayer.h"
#include "shell/play/Kit.h"

namespace mv::stick_bridge {
namespace {

constexpr float kFloorMiddle = 384;  // px from the left of the floor's pictures
constexpr float kTurfHeight = 41;
constexpr float kBodyHeight = 600;
constexpr float kOverhang = 10;       // px by which the turf is wider than what shows of the body
constexpr float kShadeShare = 0.24f;  // of the body's width, down its right side
constexpr Color kShadeColor{43, 45, 82};
constexpr int kShadeOpacity = 40;
constexpr int kMarkTag = 1;

}  // namespace

Pillar::Pillar(Kind kind, float width)
    : Sprite(themed("image/universal/theme_%s/universal_Floor_2.png"),
             {kFloorMiddle - width / 2, 0, width, kTurfHeight}) {
  setAnchor({0, 1});
  const bool first = kind == Kind::First;
  const float trim = first ? 0 : kOverhang;
  const Rect cut{kFloorMiddle - width / 2 - trim, 0, width - trim, kBodyHeight};
  Sprite* body = make<Sprite>(themed("image/universal/theme_%s/universal_Floor_1.png"), cut);
  body->setAnchor({0.5f, 1});
  addChildAt(body, {width / 2 - (first ? kOverhang : 0), kTurfHeight}, -1);
  Node* shade = body->addChild(
      make<ColorLayer>(kShadeColor, kShadeOpacity, Size(kShadeShare * cut.width, kBodyHeight)));
  shade->setX(cut.width - shade->width());
  if (first) return;

  Sprite* mark = makeSprite(themed("image/StickHero/theme_%s/StickHero_Point.png"), {0.5f, 0});
  addChild(mark, 2, kMarkTag)->setPosition({width / 2, kTurfHeight});
}

void Pillar::burstMark() {
  Node* mark = child(kMarkTag);
  if (!mark) return;
  addParticles(*parent(), kDustFile, mark->worldPosition(), z() - 1);
  mark->setVisible(false);
}

void Pillar::removeMark() { removeChild(kMarkTag); }

}  // namespace mv::stick_bridge
