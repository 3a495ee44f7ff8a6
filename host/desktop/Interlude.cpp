/*
 * Plays a short run of hops and caught stars with the step count as its only clock. `step`
 * advances the count and `pose` then works out the moving parts afresh from it, so no error builds
 * up between frames. The constructor poses last, because posing dereferences the pictures added
 * before it. Touches matter only to the close button, which ends the scene through `over`, as the
 * end of the cheer does.
 */
#include "host/desktop/Interlude.h"

#include "engine/audio/Audio.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"

namespace mv {
namespace {

// Laid out for the desktop's design size.
constexpr Size kSize{640, 1136};
constexpr float kMiddle = kSize.width / 2;
constexpr Vec2 kCloseButton{574, 1070};
constexpr Vec2 kDial{kMiddle, 940};
constexpr Vec2 kHeroFeet{240, 262};
constexpr float kHopHeight = 190;
constexpr Vec2 kCatch = kHeroFeet + Vec2(0, kHopHeight + 200);  // where a star is at the top of a hop
constexpr float kSlotY = 770;
constexpr float kSlotSpacing = 96;

constexpr float kRunSpeed = 330;       // px/s
constexpr float kSceneryPeriod = 640;  // px; each strip repeats after this
constexpr float kAirShare = 0.76f;     // of each second
constexpr float kStarFlight = 0.35f;   // s
constexpr int kCheerSteps = 36;

constexpr Color kInk = Color::hex(0x2b2d52);

std::string picture(const char* name) { return std::string("image/interlude/") + name + ".png"; }

// Integer division makes index 2 the middle one: the slots lie at x 128, 224, 320, 416 and 512.
Vec2 slotOf(int index) { return {kMiddle + (index - Interlude::kSeconds / 2) * kSlotSpacing, kSlotY}; }

// x falls from 640 towards 0, then jumps back by one period, which does not show because the strip
// repeats.
void scroll(Sprite& strip, float distance) { strip.setX(kSize.width - std::fmod(distance, kSceneryPeriod)); }

}  // namespace

Interlude::Interlude() {
  addScenery();
  addHeading();
  shadow_ = addPicture("shadow", kHeroFeet);
  hero_ = addPicture("hero", kHeroFeet);
  hero_->setAnchor({0.5, 0.03});
  for (Sprite*& star : stars_) star = addPicture("star", {});
  pose();
}

void Interlude::addScenery() {
  addPicture("sky", kSize.centre());
  clouds_ = addPicture("clouds", {0, 860});
  hills_ = addPicture("hills", {0, 440});
  ground_ = addPicture("ground", {0, 220});
}

void Interlude::addHeading() {
  addPicture("dial", kDial);
  countdown_ = addChildAt(make<Label>("", 120, kInk), kDial + Vec2(0, 6));
  present_ = addPicture("present", kDial + Vec2(0, 8));
  addPicture("slots", {kMiddle, kSlotY - 4});
  closeButton_ = addPicture("close", kCloseButton);
}

Sprite* Interlude::addPicture(const char* name, Vec2 position) {
  return addChildAt(make<Sprite>(picture(name)), position);
}

void Interlude::step() {
  const int before = starsTaken();
  ++steps_;
  if (starsTaken() > before) audio().playEffect("music/universal/Fly_coin.mp3");
  pose();
}

void Interlude::touch(TouchPhase phase, Vec2 position) {
  const bool inside = closeButton_->box().contains(position);
  // Tested before `closePressed_` is updated, because the end of the touch clears it. A move
  // leaves it alone, so a finger may slide off the button and back.
  if (phase == TouchPhase::Ended && closePressed_ && inside) close();
  if (phase != TouchPhase::Moved) closePressed_ = phase == TouchPhase::Began && inside;
  closeButton_->setScale(closePressed_ ? 1.1f : 1);
}

bool Interlude::over() const { return closed_ || steps_ >= kSeconds * kStepsPerSecond + kCheerSteps; }

float Interlude::time() const { return steps_ * kStepSeconds; }

int Interlude::starsTaken() const { return std::min(steps_ / kStepsPerSecond, kSeconds); }

void Interlude::pose() {
  const float distance = time() * kRunSpeed;
  scroll(*clouds_, distance * 0.08f);
  scroll(*hills_, distance * 0.3f);
  scroll(*ground_, distance);
  poseHero();
  for (int index = 0; index < kSeconds; ++index) poseStar(index);

  const float sinceBeat = time() - starsTaken();
  // 1.3 on the beat and about 1.04 a quarter of a second later.
  const float pop = 1 + 0.3f * std::exp(-8 * sinceBeat);
  countdown_->setText(std::to_string(kSeconds - starsTaken()));
  countdown_->setVisible(!earned());
  countdown_->setScale(pop);
  present_->setVisible(earned());
  present_->setScale(pop);
}

// Each hop peaks on a whole second, with a squash on the ground between two of them.
void Interlude::poseHero() {
  // Rounding gives 0 for the first half second. The floor of 1 keeps the hero on the ground until
  // 0.62 s, when it takes off for the peak at 1 s.
  const float fromPeak = time() - std::max(1.f, std::round(time()));
  const float arc = fromPeak / (kAirShare / 2);  // -1 at take-off, 1 at landing
  const float lift = std::max(0.f, 1 - arc * arc);
  // Between hops this goes from 0 at landing to 0.5 midway, where the sine is 1, and back to 0 at
  // take-off. At 2.5 s it is 0.12 / 0.24, so the hero is scaled 1.16 by 0.84.
  const float grounded = std::max(0.f, std::abs(fromPeak) - kAirShare / 2) / (1 - kAirShare);
  const float squash = 0.16f * std::sin(kPi * grounded);
  hero_->setPicture(picture(fromPeak >= 0 ? "hero_joy" : "hero"));
  hero_->setY(kHeroFeet.y + kHopHeight * lift);
  hero_->setScale(1 + squash, 1 - squash);
  hero_->setRotation(lift > 0 ? 9 * std::sin(kPi * arc) : 0);
  shadow_->setScale(1 - 0.45f * lift);
}

// A star comes along with the ground until it is caught, and then flies to its slot.
void Interlude::poseStar(int index) {
  const float sinceCaught = time() - static_cast<float>(index + 1);
  Sprite& star = *stars_[index];
  if (sinceCaught < 0) {
    // `sinceCaught` is negative here, so the star lies to the right: at the start star 0 is at x
    // 570 and star 4 at 1890, beyond the edge.
    star.setPosition(kCatch - Vec2(sinceCaught * kRunSpeed, 0));
    star.setRotation(10 * std::sin(6 * sinceCaught));
    return;
  }
  // Fast at first, then slower. The cap keeps a star in its slot, upright after one whole turn.
  const float flown = std::sin(kPi / 2 * std::min(1.f, sinceCaught / kStarFlight));
  star.setPosition(lerp(kCatch, slotOf(index), flown));
  star.setRotation(360 * flown);
}

}  // namespace mv
