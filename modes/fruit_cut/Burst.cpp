/*
 * Throws seven pieces out of the burst fruit and spatters the window with juice. explode launches
 * the pieces in slow motion, then a timer adds splats at their offsets until the leading piece
 * arrives. That arrival stops the timer, sets the splats running down and calls settled.
 */
#include "modes/fruit_cut/Burst.h"

#include "modes/fruit_cut/Art.h"
#include "modes/fruit_cut/CameraShock.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

struct Piece {
  int picture;
  float direction;  // degrees counter-clockwise
  Vec2 spout;       // where its juice comes from, as a fraction of its size
};

constexpr Piece kPieces[] = {
    {7, 350, {0.65f, 0.25f}}, {8, 70, {0.65f, 0.65f}},  {6, 190, {0.15f, 0.5f}}, {4, 20, {0.75f, 0.75f}},
    {2, 240, {0.5f, 0.5f}},   {3, 300, {0.75f, 0.25f}}, {5, 120, {0.5f, 0.85f}},
};
constexpr int kLeadingPicture = 8;  // this piece's arrival ends the burst
constexpr float kFlightTime = 1.5f;
constexpr float kSlowTimeScale = 0.2f;
constexpr float kSlowTime = 0.1f;        // s of game time
constexpr float kTrailInterval = 0.05f;  // s
constexpr char kTrailTimer[] = "juice trail";

void scheduleNormal() { stage().setTimeScale(1); }

Sprite* launch(const Piece& piece, float scale, const std::function<void()>& arrived) {
  Sprite* sprite = make<Sprite>(fruitPicture(format("shiliu%d", piece.picture)));
  sprite->setScale(scale);
  const Vec2 spout{piece.spout.x * sprite->width(), piece.spout.y * sprite->height()};
  addParticles(*sprite, artFile("shiliuBombParticle.plist"), spout, -1)->setSpace(ParticleSpace::Free);

  const Vec2 way = Vec2::atAngle(toRadians(piece.direction)) * (1.2f * windowHeight());
  // All pieces fly for the same time, so the arrival of one stands for all seven.
  const Action flight = easeSineOut(moveBy(kFlightTime, way));
  sprite->run(piece.picture == kLeadingPicture ? sequence(flight, call(arrived)) : flight);
  return sprite;
}

}  // namespace

// The bound is rolled anew at each check, so the loop ends with 9 to 13 splats.
void Burst::splatterCentre() {
  while (std::ssize(splats_) < randomInt(9, 13)) addSplat({randomInt(-40, 40), randomInt(-40, 40)}, 10, 15);
}

void Burst::explode(const Node& fruit, const std::function<void()>& settled) {
  splashJuice(layer_, "shiliuParticle.plist", fruit.position(), 1.4f, kSeedsZ);
  Node* origin = layer_.addChildAt(make<Node>(), fruit.position(), kPomegranateZ);
  origin->setRotation(170);
  // This runs through the Burst long after explode has returned, so the Burst must stay alive and
  // in place until then.
  const auto arrived = [this, settled] {
    layer_.stopTimer(kTrailTimer);
    drainSplats();
    settled();
  };
  for (const Piece& piece : kPieces) {
    pieces_.push_back(origin->addChild(launch(piece, fruit.scaleX(), arrived)));
  }

  stage().setTimeScale(kSlowTimeScale);
  // At a fifth of normal speed, 0.1 s of game time lasts about half a second for the player.
  layer_.after(kSlowTime, "slow motion", [this] {
    scheduleNormal();
    addShuiGuoZhi();
  });
  CameraShockBig(layer_, 5, 1.5f, 30);
}

void Burst::addShuiGuoZhi() {
  layer_.every(kTrailInterval, kTrailTimer, [this] { addPieceFruit(); });
}

void Burst::addPieceFruit() {
  for (const Sprite* piece : pieces_) addSplat(piece->position(), 5, 11);
}

void Burst::addSplat(Vec2 fromCentre, int leastTenths, int mostTenths) {
  Sprite* splat =
      layer_.addChildAt(make<Sprite>(fruitPicture("shiliuZhi")), windowCentre() + fromCentre, kSplatZ);
  splat->setOpacity(randomInt(180, 255));
  splat->setRotation(randomInt(0, 360));
  splat->setScale(randomInt(leastTenths, mostTenths) / 10.f);
  splats_.push_back(splat);
}

void Burst::drainSplats() {
  for (Sprite* splat : splats_) {
    // Both actions run side by side. The fade is over after 1.3 to 1.5 s, well before the 5 s
    // slide ends, so a splat vanishes while still moving.
    splat->run(moveBy(5, {0, -randomInt(100, 300)}));
    splat->run(sequence(delay(0.5f), call([] { modeTwoBgOut(); }), fadeOut(randomInt(8, 10) / 10.f)));
  }
}

}  // namespace mv::fruit_cut
