/*
 * Stacks wheels and melons upwards without end, adding a wheel on top for one that sinks below the
 * window. refreshRectangular() builds on the last wheel in rings_, so that list must hold one
 * before it runs. advance() does the work of a step, and dropWhatIsFarBelow() removes nodes at a
 * lower line. The start wheel stays outside rings_, so none of this touches it.
 */
#include "games/timing/ring_hopper/Course.h"

#include "shell/play/Kit.h"

namespace mv::ring_hopper {
namespace {

constexpr int kRingsAhead = 7;
constexpr int kLeastGap = 150;  // px
constexpr int kWidestGap = 300;
constexpr int kMelonPercent = 40;
constexpr int kRingZ = 1;

Vec2 inWindow(float across, float up) { return {windowWidth() * across, windowHeight() * up}; }

bool isBelowWindow(const Node& node, float heights) {
  return node.worldPosition().y < -heights * node.height();
}

}  // namespace

Course::Course() {
  // It never turns, and scores nothing.
  startRing_ = addChildAt(CircleSpinnerRole::create("image/CircleSpinner/CircleSpinner_Quan_3_1.png"),
                          inWindow(0.12f, 0.2f), kRingZ);
  CircleSpinnerRole* first = CircleSpinnerRole::create("image/CircleSpinner/CircleSpinner_Quan_3_0.png");
  first->setVariant(CircleSpinnerRole::Type::Plain, false);
  first->setTag(CircleSpinnerRole::kClockwise);
  rings_.add(addChildAt(first, inWindow(0.6f, 0.6f), kRingZ));
  for (int i = 0; i < kRingsAhead; ++i) refreshRectangular();
}

void Course::refreshRectangular() {
  // Read before the new wheel is added, or back() would be the new one. With the last wheel at y
  // 600, a height of 200 and a gap of 150, the new one goes to 950.
  const Vec2 last = rings_.all().back()->position();
  CircleSpinnerRole* ring = rings_.add(addChild(CircleSpinnerRole::createAtRandom(), kRingZ));
  ring->setY(last.y + ring->height() + randomInt(kLeastGap, kWidestGap));
  ring->setX(randomReal(windowWidth() * 0.2f, windowWidth() * 0.8f));

  if (randomInt(1, 100) > kMelonPercent) return;
  melons_.add(addChildAt(make<Sprite>(kWatermelonPicture), lerp(last, ring->position(), 0.5f), kRingZ))
      ->run(bobbing(1, 20));
}

CircleSpinnerRole* Course::ringTouching(const Node& player) const {
  return rings_.first([&](const Node& ring) {
    return ring.position().distanceTo(player.position()) <= (ring.width() + player.width()) / 2;
  });
}

Sprite* Course::melonTouching(const Node& player) const {
  const std::vector<Sprite*> melons = melons_.all();
  const auto found = std::ranges::find_if(melons.rbegin(), melons.rend(), [&](const Sprite* melon) {
    return melon->box().intersects(player.box());
  });
  return found == melons.rend() ? nullptr : *found;
}

int Course::advance(float playerY) {
  int passed = 0;
  // refreshRectangular() adds to rings_ during the walk, so the walk goes over a copy.
  const std::vector<CircleSpinnerRole*> rings = rings_.all();
  for (auto each = rings.rbegin(); each != rings.rend(); ++each) {
    CircleSpinnerRole& ring = **each;
    if (playerY > ring.y() && ring.pass()) ++passed;
    ring.turn();
    // replace() answers true only once, so it must come after the test of height. A wheel 200 px
    // high passes that test below y -200.
    if (isBelowWindow(ring, 1) && ring.replace()) {
      refreshRectangular();
      break;
    }
  }
  return passed;
}

void Course::dropWhatIsFarBelow() {
  const auto drop = [](Node* node) {
    if (isBelowWindow(*node, 2)) node->removeFromParent();
  };
  std::ranges::for_each(rings_.all(), drop);
  std::ranges::for_each(melons_.all(), drop);
}

}  // namespace mv::ring_hopper
