/*
 * Dresses the backdrop by the options and the current theme. The constructor builds everything but
 * the clouds, which are hung a moment later at heights drawn from a shuffled list of bands. From
 * then on each update drifts the clouds to the left, and the hills too if they are to move, and
 * carries the sun along its arc. What drifts out at the left is taken off, and new pieces come in
 * from beyond the right edge.
 */
#include "shell/backdrop/CloudLayer.h"

#include "core/data/Look.h"
#include "core/effects/EffectManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Stage.h"
#include "shell/backdrop/SnowLayer.h"

namespace mv {
namespace {

enum Depth { kStarsZ = 0, kSunZ = 1, kCloudZ = 5, kHillZ = 10, kWeatherZ = 20, kFloorZ = 21 };

constexpr int kBands = 5;
constexpr int kClearSkyAtTop = 150;                // px
constexpr float kCloudSpeeds[] = {1, 1.4f, 1.8f};  // px a step, for the tags 1 to 3
constexpr float kHillSpeed = 1;                    // px a step
constexpr float kGoneAtX = -150;
constexpr float kFloorHeight = 267;

constexpr float kSunRadius = 455;
constexpr Vec2 kSunPivotFromTopLeft{-200, 260};
constexpr float kSunSpeed = 0.01f;  // degrees a step
constexpr float kSunriseAngle = 110;
constexpr float kSunsetAngle = 171;

int wholeWidth() { return static_cast<int>(windowWidth()); }

// The short screen sinks the floor to leave room for play.
float floorBottom() { return windowHeight() == 960 ? -120 : 0; }

Sprite* themedSprite(const char* name, int number) {
  return make<Sprite>(themed("image/universal/theme_%s/") + format("%s_%d.png", name, number));
}

// Settles the places from the last down, swapping into each one of those not yet settled, itself
// included.
std::vector<int> shuffled(std::vector<int> bands) {
  for (int last = static_cast<int>(bands.size()) - 1; last > 0; --last)
    std::swap(bands[last], bands[randomInt(0, last)]);
  return bands;
}

}  // namespace

CloudLayer* CloudLayer::create(const SkyOptions& options) { return make<CloudLayer>(options); }

CloudLayer* CloudLayer::createCloudLayer(bool sunOrMoon, bool floor, bool hills, bool hillsMove, bool weather,
                                         bool skyDecoration, bool themeBackColour, float cloudScale) {
  // The values go in by position, so they must keep the order of the fields in SkyOptions. Two
  // flags exchanged would still compile.
  return create({sunOrMoon, floor, hills, hillsMove, weather, skyDecoration, themeBackColour, cloudScale});
}

CloudLayer::CloudLayer(const SkyOptions& options)
    : options_(options), bandHigh_(static_cast<int>(windowHeight()) - kClearSkyAtTop) {
  initWithCloudLayer();
}

// Clouds already hung keep their height, so the call must come before the first clouds to reach
// them all.
void CloudLayer::setCloudBand(int low, int high) {
  bandLow_ = low;
  bandHigh_ = high;
}

void CloudLayer::initWithCloudLayer() {
  reseed48FromClock();
  if (options_.themeBackColour) addChild(make<ColorLayer>(currentTheme().skyColor))->setScale(1.2f);
  if (options_.floor) addFloor();
  if (options_.sunOrMoon) {
    sun_ = addChild(effects().createSun(), kSunZ);
    placeSun();
  }
  if (options_.hills) addHills(false);
  if (options_.weather) addWeather();
  freeBands_ = shuffled({1, 2, 3, 4});
  if (options_.skyDecoration) addSkyDecoration();
  startUpdates();
}

void CloudLayer::addFloor() {
  // This sprite is made only for its width. At 0 the division below would give no usable count, so
  // no floor is laid.
  const float pieceWidth = themedSprite("universal_Background", 1)->width();
  if (pieceWidth <= 0) return;
  // Rounded so that the last piece reaches the edge: 640 px and pieces of 200 give 4.2, cut to 4,
  // which cover 800.
  const int pieces = static_cast<int>(windowWidth() / pieceWidth + 1);
  for (int i = 0; i < pieces; ++i)
    addChildAt(themedSprite("universal_Background", i % 3 + 1), {i * pieceWidth, floorBottom()}, kFloorZ)
        ->setAnchor({0, 0});
}

void CloudLayer::addHills(bool beyondEdge) {
  for (int i = 0; i < 2; ++i) {
    const int shape = randomInt(1, 2);
    // In a 640 px window, hills from beyond the edge start between 840 and 1080.
    const int x = beyondEdge ? wholeWidth() + randomInt(200, wholeWidth() - 200) : randomInt(0, wholeWidth());
    Node* hill =
        addChildAt(themedSprite("universal_Hill", shape), {x, floorBottom() + kFloorHeight}, kHillZ + shape);
    hill->setAnchor({0.5f, 0});
    hills_.push_back(hill);
  }
}

void CloudLayer::addWeather() {
  if (currentTheme().wind) {
    for (const float level : {0.5f, 0.75f, 0.25f})
      addChildAt(make<Particles>("image/universal/StickHero_piao.plist"),
                 {windowWidth(), level * windowHeight()}, kWeatherZ)
          ->removeWhenFinished();
  }
  if (currentTheme().snow) addChild(make<SnowLayer>(SnowKind::Flurry), kWeatherZ);
}

void CloudLayer::addSkyDecoration() {
  if (currentTheme().stars)
    addChildAt(make<Skeleton>("universal_xingxing"), windowCentre(), kStarsZ)->play(0);
  // A moment later, so that whoever builds the layer can move the band first.
  if (currentTheme().clouds) after(0.01f, "first clouds", [this] { addFirstClouds(); });
}

void CloudLayer::addFirstClouds() {
  for (int left = randomInt(3, 5); left > 0; --left) {
    Node* cloud = hangCloud(randomInt(1, 3));
    cloud->setX(randomInt(0, wholeWidth()));
  }
}

void CloudLayer::addCloud() {
  Node* cloud = hangCloud(randomInt(1, 5));
  cloud->setX(windowWidth() + randomInt(100, 400));
}

Node* CloudLayer::hangCloud(int shape) {
  Node* cloud = addChild(make<Sprite>(format("image/universal/universal_Cloud_%d.png", shape)), kCloudZ);
  // The tag picks the cloud's speed in moveClouds, so its range must match kCloudSpeeds.
  cloud->setTag(randomInt(1, 3));
  cloud->setScale(randomInt(7, 10) / 10.f * options_.cloudScale);
  cloud->setY(getCloudPos());
  clouds_.push_back(cloud);
  return cloud;
}

// Every band is used once before any is used again.
float CloudLayer::getCloudPos() {
  int band = 0;
  if (freeBands_.empty()) {
    freeBands_ = shuffled({0, 1, 2, 3, 4});
  } else {
    band = freeBands_.back();
    freeBands_.pop_back();
  }
  // A range from 500 to 1000 puts the bands 100 px apart: band 3 hangs at 800 and the highest at
  // 900, short of the upper bound.
  return bandLow_ + (bandHigh_ - bandLow_) / kBands * band;
}

void CloudLayer::update(float) {
  moveClouds();
  if (options_.hillsMove) moveHills();
  if (sun_) moveSun();
}

// The cloud that takes a removed one's place in the list rests for that step.
void CloudLayer::moveClouds() {
  // Counted by index, because erase and addCloud change the list inside the loop. One cloud is
  // added for each that goes, so their number holds.
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    Node* cloud = clouds_[i];
    cloud->shift({-kCloudSpeeds[cloud->tag() - 1], 0});
    if (cloud->x() > kGoneAtX) continue;
    cloud->removeFromParent();
    std::erase(clouds_, cloud);
    addCloud();
  }
}

void CloudLayer::moveHills() {
  // A copy is walked, since the list itself loses and gains hills on the way.
  for (Node* hill : std::vector(hills_)) {
    hill->shift({-kHillSpeed, 0});
    if (hill->x() > kGoneAtX) continue;
    hill->removeFromParent();
    std::erase(hills_, hill);
    // Of the first two hills one leaves and two come, which makes 3. The next loss leaves 2 and
    // makes 4, and the one after that leaves 3 and adds none.
    if (hills_.size() <= 2) addHills(true);
  }
}

void CloudLayer::moveSun() {
  sunAngle_ += kSunSpeed;
  if (sunAngle_ >= kSunsetAngle) sunAngle_ = kSunriseAngle;
  placeSun();
}

// The angle runs clockwise from straight up. At 110 degrees the sun's position is about 228 px in
// from the left and 104 above the window; at 171 it is about 129 beyond the left edge and 189
// below the top. Both ends of the arc are outside the window, and that is where moveSun jumps back
// to the start.
void CloudLayer::placeSun() {
  const float angle = toRadians(sunAngle_);
  const Vec2 pivot = Vec2(0, windowHeight()) + kSunPivotFromTopLeft;
  sun_->setPosition(pivot + Vec2(std::sin(angle), std::cos(angle)) * kSunRadius);
}

}  // namespace mv
