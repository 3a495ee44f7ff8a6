/*
 * Moves itself to the left with one long action, so that its panels and pillars scroll along while
 * their own x stays fixed. The two keep-up methods look at window positions to decide when to add
 * on the right, and drop at most one node on the left per call. Both read the last entry of their
 * list, which therefore must not be empty: the constructor lays the first panel, and the first
 * pair has to be created before keepUpPillars() is called.
 */
#include "games/action/pillar_bird/World.h"

#include "shell/play/Kit.h"

namespace mv::pillar_bird {
namespace {

constexpr float kScrollSpeed = 240;   // px/s
constexpr float kScrollTime = 10000;  // s
constexpr Size kPanel{768, 220};
constexpr int kPicturesInAPanel = 3;
constexpr float kFirstPairAt = 1.5f;  // window widths
constexpr float kPairSpacing = 0.6f;  // window widths

enum Depth { kPillarZ = 10, kGroundZ = 15 };

bool isFarBehind(const Node& node) { return node.worldBox().right() < -windowWidth() / 2; }

float drawGapBottom() {
  // In a window 960 px high the gap's bottom lies between 205 and 620, and its top 200 px above
  // that.
  const float lowest = windowHeight() / 6 + 45;
  const float highest = windowHeight() / 6 * 5 - 180;
  return randomReal(lowest, highest);
}

PillarPair::PickUp drawPickUp() {
  using enum PillarPair::PickUp;
  // Of 90 draws, 25 give a watermelon, 25 a star and 40 nothing.
  const int draw = randomInt(1, 90);
  if (draw <= 25) return Watermelon;
  return draw <= 50 ? Star : None;
}

}  // namespace

World::World() {
  run(moveBy(kScrollTime, {-kScrollSpeed * kScrollTime, 0}));
  createBase(0);
}

void World::createBase(float x) {
  Node* panel = backgrounds_.add(addChildAt(make<Node>(), {x, 0}, kGroundZ));
  panel->setSize(kPanel);
  for (int i = 0; i < kPicturesInAPanel; ++i) {
    const std::string picture =
        themed("image/universal/theme_%s/") + format("universal_Background_%d.png", i + 1);
    Sprite* piece = panel->addChild(makeSprite(picture, {0, 1}));
    piece->setPosition({i * piece->width(), kPanel.height});
  }
}

void World::keepUpGround() {
  const Node& last = *backgrounds_.all().back();
  if (last.worldPosition().x < windowWidth() / 2) createBase(last.x() + kPanel.width);
  if (Node* passed = backgrounds_.first(isFarBehind)) passed->removeFromParent();
}

void World::keepUpPillars() {
  if (obstacles_.all().back()->worldPosition().x < windowWidth()) createObstacle();
  if (PillarPair* passed = obstacles_.first(isFarBehind)) passed->removeFromParent();
}

void World::createObstacle() {
  const std::vector<PillarPair*> pairs = obstacles_.all();
  const float gapBottom = drawGapBottom();
  // Taking off x() undoes the scrolling so far. With a window 640 px wide and the world at -500,
  // the first pair gets x = 960 + 500 = 1460 and so appears at 960, out of sight on the right.
  const float left =
      pairs.empty() ? kFirstPairAt * windowWidth() - x() : pairs.back()->x() + kPairSpacing * windowWidth();
  const PillarPair::PickUp pickUp = pairs.empty() ? PillarPair::PickUp::None : drawPickUp();
  obstacles_.add(addChildAt(make<PillarPair>(pickUp), {left, gapBottom}, kPillarZ));
}

void World::removePillarsInTheWay() {
  for (PillarPair* pair : obstacles_.all()) {
    if (pair->inTheWay) pair->removeFromParent();
  }
}

}  // namespace mv::pillar_bird
