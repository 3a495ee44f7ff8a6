/*
 * Takes the stick through one crossing with the engine's timers and actions: hidden as a stub,
 * stood upright and lengthened while two timers repeat, then tipped level by a delayed sequence.
 * The length lives wholly in the horizontal scale, which growing, fitting and copying all use.
 * StickPutDown leaves the growth timers alone, so stopGrowing has to come first or the length
 * keeps changing.
 */
#include "modes/stick_bridge/Stick.h"

#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "modes/stick_bridge/Pillar.h"
#include "shell/play/Kit.h"

namespace mv::stick_bridge {
namespace {

constexpr float kStubScale = 0.01f;
constexpr float kGrowth = 0.012f;  // of the full length, each step
constexpr float kUpright = -90;    // degrees
constexpr float kKickSeconds = 0.31f;
constexpr float kFallSeconds = 0.25f;
constexpr Color kColorWithoutTheme{43, 45, 82};

Color stickColor() {
  const tagDataThemes* theme = config().getThemesDataBykey(gameData().themeKey());
  return theme ? theme->stickColor : kColorWithoutTheme;
}

}  // namespace

Stick::Stick() : Sprite("image/StickHero/StickHero_Gunzi.png") {
  setAnchor({0, 0.5f});
  setColor(stickColor());
  putAway();
}

void Stick::putAway() {
  setVisible(false);
  setScaleX(kStubScale);
}

void Stick::startGrowing(float x) {
  setVisible(true);
  setX(x);
  setRotation(kUpright);
  every(0, "StickGrow", [this] { StickGrow(); });
  every(0.08f, "StickGrowSound", [this] { StickGrowSound(); });
}

void Stick::StickGrow() {
  // The test precedes the step, so growth from 0.01 ends after 83 steps at 1.006, a little over
  // the full picture.
  if (scaleX() < 1) setScaleX(scaleX() + kGrowth);
}

void Stick::StickGrowSound() { sounds().playEffect("music/Stick_grow.mp3"); }

void Stick::StickPutDown(std::optional<float> fittedLength) {
  run(sequence(delay(kKickSeconds), call([this, fittedLength] {
                 kickUpDust();
                 // Turns pixels into a scale of the unscaled picture: 200 px of an 800 px picture
                 // gives 0.25.
                 if (fittedLength) return callback(*fittedLength / width());
                 run(together(easeSineIn(rotateTo(kFallSeconds, 0)), moveBy(kFallSeconds, {3, 0})));
               }),
               delay(kFallSeconds), call([] { sounds().playEffect("music/Stick_down.mp3"); })));
}

void Stick::callback(float scale) {
  run(together(easeSineIn(rotateTo(kFallSeconds, 0)), scaleTo(kFallSeconds, scale, 1),
               moveBy(kFallSeconds, {3, 0})));
}

void Stick::kickUpDust() {
  sounds().playOneOf("music/Stick_push_0%d.mp3", 2);
  // The dust belongs to the parent, so the stick's own turn and scale don't distort it.
  parent()
      ->addChildAt(make<Particles>(kDustFile, color()), position() + Vec2(0, 21), z() + 1)
      ->removeWhenFinished();
}

void Stick::drop() { run(sequence(delay(0.1f), rotateBy(0.3f, 90))); }

void Stick::leaveCopyOn(Node& pillar) const {
  // Goes through world coordinates because the stick and the copy have different parents. No
  // rotation is copied, so the stick must already lie level.
  Sprite* copy = pillar.addChildAt(makeSprite(picture(), anchor()), pillar.worldToLocal(worldPosition()), 3);
  copy->setColor(color());
  copy->setScaleX(scaleX());
}

}  // namespace mv::stick_bridge
