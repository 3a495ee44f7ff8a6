/*
 * Lays the path ring by ring, each placed from the one before it, and keeps its length constant.
 * The constructor makes the first ring and five more, and recycle() adds one for each it drops, so
 * rings_ always holds six, oldest first. Order in rings_ is order along the path, which
 * neighbour() relies on.
 */
#include "games/timing/ring_dash/DashPath.h"

#include "shell/play/Kit.h"

namespace mv::ring_dash {
namespace {

constexpr int kRingsAhead = 5;
constexpr int kFirstLean = 10;  // degrees from straight up, at most
constexpr int kLean = 15;
constexpr float kDotSpacing = 30;  // px
constexpr int kDotZ = 1;
constexpr float kStandingReach = 10;  // px from a ring's centre
constexpr int kTwoBandsPercent = 30;
constexpr int kWatermelonPercent = 10;
constexpr int kStarPercent = 20;

// Draws 1 to 10 give a watermelon, 11 to 30 a star and 31 to 100 a point.
DashRings::Prize drawPrize() {
  const int draw = randomInt(1, 100);
  if (draw <= kWatermelonPercent) return DashRings::Prize::Watermelon;
  return draw <= kWatermelonPercent + kStarPercent ? DashRings::Prize::Star : DashRings::Prize::Point;
}

}  // namespace

DashPath::DashPath(Vec2 start) {
  Sprite* platform = addChildAt(make<Sprite>("image/OneMoreDash/Onemoredash_Platyer_2.png"), start);
  addChildAt(make<Sprite>("image/OneMoreDash/Onemoredash_Platyer_3.png"), start);
  addRing(false, start, platform->width() / 2, kFirstLean, 1).setPrize(DashRings::Prize::Point);
  for (int i = 0; i < kRingsAhead; ++i) createShape();
}

void DashPath::createShape() {
  const DashRings& last = *rings_.back();
  const bool twoBands = randomInt(1, 100) <= kTwoBandsPercent;
  // Leans towards the middle of the window, so the path does not wander off sideways.
  const int inwards = last.worldPosition().x >= windowWidth() / 2 ? -1 : 1;
  DashRings& ring = addRing(twoBands, last.position(), last.maxWidth() / 2, kLean, inwards);
  ring.setPrize(drawPrize());
}

DashRings& DashPath::addRing(bool twoBands, Vec2 from, float fromRadius, int maxLean, int side) {
  DashRings* ring = rings_.emplace_back(addChild(DashRings::create(twoBands)));
  const Vec2 way = Vec2::atAngle(toRadians(90 - side * randomInt(0, maxLean)));
  const int gaps = randomInt(4, 9);
  // From centre to centre: a radius of 100, 4 gaps and a new ring 300 wide give 100 + 120 + 150 =
  // 370 px.
  ring->setgameDirection(fromRadius + gaps * kDotSpacing + ring->maxWidth() / 2);
  ring->setPosition(from + way * ring->getgameDirection());
  // Dots stand only between the rims, so 4 gaps take 3 dots, at 130, 160 and 190 px in that
  // example.
  for (int i = 1; i < gaps; ++i) {
    dots_.add(addChildAt(make<Sprite>(kDotPicture), from + way * (fromRadius + i * kDotSpacing), kDotZ));
  }
  return *ring;
}

DashRings& DashPath::ringAt(Vec2 point) const {
  const auto found = std::ranges::find_if(rings_, [point](const DashRings* ring) {
    return ring->position().distanceTo(point) <= kStandingReach;
  });
  return found == rings_.end() ? *rings_.front() : **found;
}

DashRings* DashPath::neighbour(const DashRings& ring, int offset) const {
  const auto index = std::ranges::find(rings_, &ring) - rings_.begin() + offset;
  // Null before the first ring and past the last.
  return index >= 0 && index < std::ssize(rings_) ? rings_[index] : nullptr;
}

void DashPath::recycle(DashRings& ring) {
  // The position is the ring's centre, so it has to be half a width below the edge to be out of
  // sight.
  if (!ring.getIsDelete() || ring.worldPosition().y >= -ring.maxWidth() / 2) return;
  // Forgotten here before it leaves the tree; the caller must not use the ring afterwards.
  std::erase(rings_, &ring);
  ring.removeFromParent();
  createShape();
}

void DashPath::dropLowDots() {
  for (Sprite* dot : dots_.all()) {
    // Dots less than half a window below the edge stay, and may come back into view when a
    // continue scrolls the path down again.
    if (dot->worldPosition().y < -windowHeight() / 2) dot->removeFromParent();
  }
}

}  // namespace mv::ring_dash
