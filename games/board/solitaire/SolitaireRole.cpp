/*
 * Shows one card, flips it and answers touches on it. Three layers keep the movements apart: the
 * node itself hops, pulses and takes the hint tint, hinge_ narrows for the flip, and front_
 * swells, shakes and reddens under a finger. Touches pass from the faces to touched, which tells
 * the layer and then animates.
 */
#include "games/board/solitaire/SolitaireRole.h"

#include "engine/text/Label.h"
#include "games/board/solitaire/CardLook.h"
#include "games/board/solitaire/Rules.h"
#include "shell/play/Kit.h"

namespace mv::solitaire {
namespace {

constexpr Color kRankColor{65, 43, 141};
constexpr Color kHintTint{255, 224, 0};
constexpr Color kRefusalTint{255, 32, 32};
constexpr float kHopHeight = 25;

}  // namespace

SolitaireRole::SolitaireRole(int rank, bool faceUp) : rank_(rank), faceUp_(faceUp) { initData(); }

void SolitaireRole::initData() {
  hinge_ = addChild(make<Node>());
  front_ = hinge_->addChild(make<ImageView>(CardLook::forScreen().front(rank_)));
  back_ = hinge_->addChild(make<ImageView>(CardLook::forScreen().back()));
  // Both levels must pass the colour on, or a hint tint set on the card wouldn't reach the faces.
  setPassesColor(true);
  hinge_->setPassesColor(true);
  if (rank_ != kWild) addRankLabels();
  showSide();
}

void SolitaireRole::addRankLabels() {
  const auto add = [this](float fontSize, Vec2 position) {
    front_->addChildAt(make<Label>(rankText(rank_), fontSize, kRankColor), position, 1);
  };
  const auto [width, height] = front_->size();
  add(42, {width / 2, height / 2 + 6});
  add(21, {14, height - 14});
  add(21, {width - 16, 17});
}

bool SolitaireRole::plays() const { return playsOn(rank_, wasteRank_); }

void SolitaireRole::showSide() {
  front_->setVisible(faceUp_);
  back_->setVisible(!faceUp_);
}

// These two eases make the width the cosine of a steady turn.
void SolitaireRole::openCard() {
  constexpr float kHalf = kFlipSeconds / 2;
  // Set before the turn starts, so touches and the search for open cards go by the new side at
  // once; the picture changes halfway, when the width is 0.
  faceUp_ = !faceUp_;
  hinge_->run(sequence(easeSineIn(scaleTo(kHalf, 0, 1)), call([this] { showSide(); }),
                       easeSineOut(scaleTo(kHalf, 1, 1))));
  run(sequence(moveBy(kHalf, {0, kHopHeight}), moveBy(kHalf, {0, -kHopHeight})));
}

void SolitaireRole::reportTouchesTo(TouchReport report) {
  report_ = std::move(report);
  for (ImageView* face : {front_, back_}) {
    face->onTouch([this](TouchPhase phase, const Touch&) { touched(phase); });
  }
}

void SolitaireRole::disableButton(bool touchable) {
  for (ImageView* face : {front_, back_}) face->setTouchEnabled(touchable);
  // A finger that is still on the card will never be heard leaving it.
  if (!touchable) relax();
}

void SolitaireRole::showHint() {
  if (rank_ != kWild) setColor(kHintTint);
  startPulse(*this);
}

void SolitaireRole::clearHint() {
  setColor(kWhite);
  stopPulse(*this);
}

void SolitaireRole::touched(TouchPhase phase) {
  if (!faceUp_ || phase == TouchPhase::Moved) return;
  // Worked out before the report, because a play gives this card a new wasteRank_ and plays()
  // could then answer differently.
  const bool played = phase == TouchPhase::Ended && plays();
  report_(played);
  if (phase == TouchPhase::Began) {
    press();
  } else if (!played) {
    // A cancelled touch gets the sound without the shake.
    refuse(phase == TouchPhase::Ended);
  }
}

void SolitaireRole::press() {
  relax();
  if (!plays()) front_->setColor(kRefusalTint);
  front_->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1.1f)));
}

void SolitaireRole::refuse(bool shake) {
  relax();
  // The steps sum to 0, but a cut-off shake would leave an offset, so relax puts the front back
  // first.
  if (shake) front_->run(sequence(moveBy(0.05f, {-5, 0}), moveBy(0.1f, {10, 0}), moveBy(0.05f, {-5, 0})));
  sounds().playEffect("music/Card_error.mp3");
}

void SolitaireRole::relax() {
  front_->stopAllActions();
  front_->setPosition({});
  front_->setColor(kWhite);
  front_->setScale(1);
}

}  // namespace mv::solitaire
