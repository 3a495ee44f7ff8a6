/*
 * Shows a fraction by cropping the fill's picture and by choosing the colours of back and fill.
 * `setFraction` does both on each call, and a flag remembers whether the red flashing already
 * runs.
 */
#include "shell/score_bar/TimeBar.h"

#include "engine/action/Actions.h"

namespace mv {
namespace {

constexpr float kIconX = 10;
constexpr float kFillX = 55;
constexpr float kFillWidth = 180;

constexpr float kGreenAbove = 0.66f;
constexpr float kOrangeAbove = 0.33f;
constexpr Color kGreenBack{19, 107, 0};
constexpr Color kGreenFill{62, 205, 3};
constexpr Color kOrangeBack{180, 108, 0};
constexpr Color kOrangeFill{255, 195, 0};
constexpr Color kRedBack{140, 0, 0};
constexpr Color kRedFill{231, 50, 0};
constexpr float kFlashSeconds = 0.05f;

}  // namespace

TimeBar::TimeBar(std::string_view iconPicture)
    : Sprite("image/universal/time_down.png"), fill_(make<Sprite>("image/universal/time_up.png")) {
  setAnchor({0.5f, 1});
  addChildAt(make<Sprite>(iconPicture), {kIconX, height() / 2}, 1)->setAnchor({0, 0.5f});
  addChildAt(fill_, {kFillX, height() / 2}, 1)->setAnchor({0, 0.5f});
  setFraction(1);
}

void TimeBar::setFraction(float fraction) {
  fraction = std::max(fraction, 0.f);
  if (fraction > 1 || fraction <= kOrangeAbove) {
    showFlashing();
  } else if (fraction > kGreenAbove) {
    showSteady(kGreenBack, kGreenFill);
  } else {
    showSteady(kOrangeBack, kOrangeFill);
  }
  // The fill is anchored at its left end, so a narrower crop takes from the right: 0.5 leaves 90
  // px.
  fill_->setTextureRect({0, 0, fraction * kFillWidth, fill_->height()});
}

void TimeBar::showSteady(Color back, Color fill) {
  flashing_ = false;
  setColor(back);
  // A flashing that still ran would tint over the steady colour.
  fill_->stopAllActions();
  fill_->setColor(fill);
}

void TimeBar::showFlashing() {
  // Without this, each refresh in the red would add one more endless action to the fill.
  if (flashing_) return;
  flashing_ = true;
  setColor(kRedBack);
  fill_->setColor(kRedFill);
  fill_->run(forever(sequence(tintTo(kFlashSeconds, kWhite), tintTo(kFlashSeconds, kRedFill))));
}

}  // namespace mv
