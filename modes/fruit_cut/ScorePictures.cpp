/*
 * Pops up a badge at a remembered point, lets it stand for half a second and shrinks it away
 * again, 0.9 s in all. The point comes from the last aim; while other badges are showing it is
 * first shifted to make room, and it is clamped to the window before use. It is kept between
 * calls, so badges without a new aim wander on from the last one.
 */
#include "modes/fruit_cut/ScorePictures.h"

#include "modes/fruit_cut/Art.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

constexpr float kMargin = 150;      // px from the window's edges to a badge's centre
constexpr float kRoomNeeded = 300;  // px beside the others, for one more

}  // namespace

void ScorePictures::addScorePicByStr(std::string_view name) {
  if (const std::vector<Sprite*> showing = pictures_.all(); !showing.empty()) stepAside(showing);
  fixScorePosition(kMargin);

  Sprite* picture = pictures_.add(layer_.addChildAt(make<Sprite>(fruitPicture(name)), point_, kBadgeZ));
  picture->setScale(0);
  picture->run(sequence(scaleTo(0.05f, 1.2f), scaleTo(0.1f, 1), delay(0.5f), scaleTo(0.1f, 1.2f),
                        scaleTo(0.15f, 0), call([this, picture] { scorePicRemove(picture); })));
}

void ScorePictures::stepAside(const std::vector<Sprite*>& showing) {
  const int way = randomInt(0, 1) ? 1 : -1;
  const Vec2 drifted = point_ + Vec2(1, 1) * (way * randomInt(0, 200));
  const auto gap = [] { return randomReal(150, 200); };  // drawn only where a gap is taken
  const auto [leftmost, rightmost] = std::ranges::minmax(showing, {}, &Node::x);
  const auto [lowest, highest] = std::ranges::minmax(showing, {}, &Node::y);
  const auto above = [&] { return Vec2(drifted.x, highest->y() + gap()); };
  const auto below = [&] { return Vec2(drifted.x, lowest->y() - gap()); };

  if (showing.size() == 1) {
    // A lone badge sends the new one towards the roomier half: one at y 300 in a window 960 high
    // gets its neighbour 150 to 200 px above it.
    point_ = lowest->y() < windowHeight() / 2 ? above() : below();
  } else if (randomInt(0, 10) <= 3) {
    if (lowest->y() > kRoomNeeded) point_ = below();
  } else if (highest->y() < windowHeight() - kRoomNeeded) {
    point_ = above();
  } else if (leftmost->x() > kRoomNeeded) {
    point_ = {leftmost->x() - gap(), drifted.y};
  } else if (rightmost->x() < windowWidth() - kRoomNeeded) {
    point_ = {rightmost->x() + gap(), drifted.y};
  } else {
    // This may lie beyond the bottom edge, and fixScorePosition then brings it back to the margin.
    point_ = below();
  }
}

// Leaving the scene, it leaves the list as well.
void ScorePictures::scorePicRemove(Sprite* picture) { picture->removeFromParent(); }

void ScorePictures::fixScorePosition(float margin) {
  point_ = {std::clamp(point_.x, margin, windowWidth() - margin),
            std::clamp(point_.y, margin, windowHeight() - margin)};
}

}  // namespace mv::fruit_cut
