/*
 * Creates the fruits, bombs and bananas, gives each its speed and start, and lists what is in the
 * air. A named timer on the layer repeats the regular throws, while update compares the clock with
 * the seconds drawn by planBananas. The frenzy banana stops that timer, and startFrenzy creates
 * all its fruits at once and lets launch delays spread them out. Every box goes through add, which
 * mirrors it for the right side.
 */
#include "modes/fruit_cut/Thrower.h"

#include "modes/fruit_cut/Art.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

constexpr char kThrowTimer[] = "throws";
constexpr float kThrowInterval = 1.5f;  // s
constexpr float kThrowSpeed = 1200;     // px/s upwards; gravity takes it all in one second
constexpr float kOutOfSight = 80;       // px beyond the edge
constexpr int kThrowsBeforeBombs = 3;
constexpr int kBombOdds = 10;
constexpr float kTogetherAbove = 4;  // s of the countdown
constexpr int kFrenzyFruitsASide = 50;
constexpr float kFrenzyInterval = 0.2f;                                          // s
constexpr float kFrenzyGravity = -900;                                           // px/s^2
constexpr std::pair<int, int> kFreezeWindows[] = {{5, 10}, {15, 25}, {30, 45}};  // s of the clock

Kind anyFruit() { return Kind{randomInt(static_cast<int>(Kind::Pineapple), static_cast<int>(Kind::Mango))}; }
float anyFruitScale() { return randomPercent(80, 100); }
float anySpeed() { return static_cast<float>(randomInt(50, 200)); }  // px/s across

}  // namespace

void Thrower::planBananas() {
  frenzySecond_ = randomInt(25, 30);
  freezeSeconds_.clear();
  // The windows are taken from the front, so the last one is used only when three are drawn.
  for (auto [first, last] : std::span(kFreezeWindows).first(randomInt(1, 3))) {
    freezeSeconds_.push_back(randomInt(first, last));
  }
}

void Thrower::throwNow() {
  addBoxL();
  addBoxR();
}

void Thrower::resume() {
  if (!layer_.hasTimer(kThrowTimer)) addBoxes();
}

void Thrower::stop() { layer_.stopTimer(kThrowTimer); }

void Thrower::addBoxes() {
  layer_.every(kThrowInterval, kThrowTimer, [this] { throwNow(); });
}

void Thrower::update(float dt, int clockSecond) {
  // A draw of 6 gives 2 s in which the fruits of a throw leave together, then 4 s in which they
  // keep the delays they were created with.
  togetherCountdown_ = togetherCountdown_ > 0 ? togetherCountdown_ - dt : randomInt(5, 8);
  if (clockSecond == frenzySecond_) {
    // Several steps can fall within one second, so it is cleared to keep the next of them from
    // throwing the banana again.
    frenzySecond_ = 0;
    throwBanana(Kind::FrenzyBanana, kFrenzyBananaTag);
    stop();
  }
  if (std::erase(freezeSeconds_, clockSecond) > 0) throwBanana(Kind::FreezeBanana, kFreezeBananaTag);
}

void Thrower::startFrenzy() {
  injectionBoxL();
  injectionBoxR();
}

void Thrower::injectionBoxL() { injectionBox(Side::Left); }

void Thrower::injectionBoxR() { injectionBox(Side::Right); }

// Only the left side counts, after its own test, and addBoxR reads the new count. Bombs may thus
// come from the right at the third throw and from the left at the fourth.
void Thrower::addBoxL() { throwFrom(Side::Left, throws_++ >= kThrowsBeforeBombs); }

void Thrower::addBoxR() {
  sounds().playEffect("music/ModeFruitCut64/Fruits_Spray.mp3");
  throwFrom(Side::Right, throws_ >= kThrowsBeforeBombs);
}

void Thrower::throwFrom(Side side, bool bombAllowed) {
  const float quarter = windowWidth() / 4;
  if (randomInt(1, kBombOdds) == 1 && bombAllowed) {
    return toss(side, Kind::Bomb, anySpeed(), 1, {quarter, -kOutOfSight})->setTag(kBombTag);
  }
  for (int i = 0, count = randomInt(1, 3); i < count; ++i) {
    const Kind kind = anyFruit();
    const float speed = anySpeed();
    // Further fruits start nearer the edge: in a window 640 wide at x 160, 80 and 0.
    Box64* fruit = toss(side, kind, speed, anyFruitScale(), {quarter * (1 - 0.5f * i), -kOutOfSight});
    if (togetherCountdown_ > kTogetherAbove) fruit->launchDelay = 0;
  }
}

void Thrower::throwBanana(Kind kind, Role role) {
  toss(Side::Left, kind, anySpeed(), 1, {windowWidth() / 4, -50})->setTag(role);
}

void Thrower::injectionBox(Side side) {
  for (int i = 0; i < kFrenzyFruitsASide; ++i) {
    const Kind kind = anyFruit();
    const Vec2 velocity{randomInt(500, 700), randomInt(200, 800)};
    Box64* fruit = createBox(velocity, {0, kFrenzyGravity}, kind, anyFruitScale());
    fruit->launchDelay = kFrenzyInterval * i;
    // Its delay is the longest, 0.2 * 49 = 9.8 s, so it marks the end for both sides.
    if (side == Side::Left && i == kFrenzyFruitsASide - 1) fruit->setTag(kLastOfFrenzyTag);
    add(fruit, side, {-kOutOfSight, windowHeight() / 3});
  }
}

Box64* Thrower::toss(Side side, Kind kind, float speed, float scale, Vec2 fromLeft) {
  return add(createBox({speed, kThrowSpeed}, {0, -kThrowSpeed}, kind, scale), side, fromLeft);
}

// A throw from the right is the mirror image of one from the left.
Box64* Thrower::add(Box64* box, Side side, Vec2 fromLeft) {
  box->setPosition(fromLeft);
  if (side == Side::Right) {
    box->setX(windowWidth() - fromLeft.x);
    box->velocity.x = -box->velocity.x;
  }
  return objects_.add(layer_.addChild(box, kFruitZ));
}

}  // namespace mv::fruit_cut
