/*
 * Builds the ground as a row of pictures and acts as the camera by moving itself, so its children
 * keep their field positions while their world positions change. During the flight, follow()
 * scrolls the field, shrinks the javelin and clouds with height, and reports the landing.
 * Distances count from the right edge of the throw area.
 */
#include "games/timing/javelin/Field.h"

#include "core/data/GameDataManager.h"
#include "games/timing/javelin/Pictures.h"
#include "games/timing/javelin/Rules.h"
#include "games/timing/javelin/Thorw2RioRole.h"
#include "shell/play/CurrentGame.h"
#include "shell/play/Kit.h"

namespace mv::javelin {
namespace {

enum Depth { kCloudZ = -1, kLandZ = 0, kGrassZ = 1, kBestMarkerZ = 5 };

constexpr int kLandPieces = 6;
constexpr int kGrassPieces = 23;
constexpr int kCloudColumns = 25;       // each a window wide
constexpr float kFollowHeight = 0.55f;  // of the window's
constexpr float kShrink = 0.0015f;      // of the scale, each step of the climb
constexpr float kLandingY = 360;
constexpr Color kBestColor{159, 0, 255};

}  // namespace

Field::Field() {
  setY(byScreen(-100, 0, 0));
  addLand(0);
  const Size land = landPieces_.front()->size();
  for (int i = 1; i < kLandPieces; ++i) addLand(i * land.width);

  // The throw area starts where the first six land pieces end, and the grass continues from its
  // right edge.
  throwArea_ = addPicture(*this, "Throwarea", {0, 1}, {kLandPieces * land.width, 0}, kGrassZ);
  throwArea_->setY(land.height - throwArea_->height() - 27);
  const Sprite* last = throwArea_;
  for (int i = 0; i < kGrassPieces; ++i)
    last = addPicture(*this, "Grassland", {0, 1}, {last->box().right(), last->y()}, kGrassZ);
  addBestMarker();
}

void Field::addLand(float x) {
  Sprite* land = makeSprite(themed("image/Thorw2Rio/theme_%s/Throw2Rio_Land.png"), {0, 0});
  landPieces_.push_back(addChildAt(land, {x, 0}, kLandZ));
}

void Field::addBestMarker() {
  const float best = gameData().getBestScore(gameData().gameKey()) * currentGame().scoreScale;
  // Without a best score there is no marker.
  if (best <= 0) return;
  Sprite* marker =
      addPicture(*this, "Best", {0.5f, 0}, {lineX() + best * kPixelsPerMetre, kTrackY}, kBestMarkerZ);
  addLabel(*marker, format("%.1fm", best), {marker->width() / 2, 140}, 0.7f)->setColor(kBestColor);
}

// Scatters 6 to 14 clouds over each window's width, from 300 px up to 150 px short of three window
// heights.
void Field::addClouds() {
  const int width = static_cast<int>(windowWidth());
  const int ceiling = 3 * static_cast<int>(windowHeight()) - 150;
  for (int column = 0; column < kCloudColumns; ++column) {
    for (int left = randomInt(6, 14); left > 0; --left) {
      Sprite* cloud = make<Sprite>(format("image/universal/universal_Cloud_%d.png", randomInt(1, 3)));
      clouds_.push_back(
          addChildAt(cloud, {column * width + randomInt(0, width), randomInt(300, ceiling)}, kCloudZ));
    }
  }
}

// Anything before the line counts as 0. At 51.2 px to the metre, 5120 px past it is 100 m.
float Field::metresAt(float x) const { return std::max(0.f, (x - lineX()) / kPixelsPerMetre); }

// Recycles the ground: once the first piece is wholly off the left side, a new one joins the right
// end. At most one is replaced per call, so it must be called as the field scrolls.
void Field::renewLand() {
  Sprite* first = landPieces_.front();
  if (first->worldPosition().x > -first->width()) return;
  addLand(landPieces_.back()->box().right());
  landPieces_.pop_front();
  first->removeFromParent();
}

bool Field::follow(Thorw2RioRole& javelin) {
  const Vec2 seen = javelin.worldPosition();
  const float excess = seen.y - kFollowHeight * windowHeight();
  // Scrolls only forwards, and only once the javelin has passed the middle of the window.
  shift({-std::max(0.f, seen.x - windowWidth() / 2), 0});

  if (javelin.rises()) {
    // Below the follow height the field stays put and nothing shrinks.
    if (excess <= 0) return false;
    shift({0, -excess});
    recede(javelin, kShrink);
    return false;
  }
  recede(javelin, -kShrink);
  const bool atGround = y() >= 0;
  // Never above 0, which would show the sky under the land.
  setY(atGround ? 0 : std::min(0.f, y() - excess));
  // The landing height is a world height. It fits the track at 340 only because the field is back
  // at 0 by then, hence the first condition.
  return atGround && seen.y < kLandingY;
}

// Things look smaller the higher the javelin is, and never larger than they began.
void Field::recede(Thorw2RioRole& javelin, float shrink) {
  // Falling steps all take depth away, while rising ones add it only above the follow height. The
  // floor at 0 therefore keeps the scale from passing 1.
  cloudDepth_ = std::max(0.f, cloudDepth_ + shrink);
  javelin.look().setScale(1 - cloudDepth_);
  for (Sprite* cloud : clouds_) cloud->setScale(1 - cloudDepth_);
}

}  // namespace mv::javelin
