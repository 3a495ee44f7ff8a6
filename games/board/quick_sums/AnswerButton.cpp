/*
 * Shows one answer as a button under a draining bar, and reports touches through two callbacks.
 * The first runs as the finger comes down, the second on a completed click. An answer is opened
 * for a sum, closed once it is settled, and may be marked wrong, which the next opening undoes.
 */
#include "games/board/quick_sums/AnswerButton.h"

#include "shell/play/Kit.h"

namespace mv::quick_sums {
namespace {

constexpr int kWrongMarkTag = 666;

void shakeButton(Node& node) { node.run(Shake::rattle({2.5f, 0})); }

}  // namespace

std::string calculatePicture(std::string_view name) {
  return "image/Calculate/calculate_" + std::string(name) + ".png";
}

AnswerButton::AnswerButton(int digit, std::function<void()> pressed, std::function<void()> chosen)
    : digit_(digit),
      button_(addChild(make<ImageView>(calculatePicture("1b_1")))),
      fill_(addChild(make<BarProgress>(calculatePicture("1b")))) {
  addChild(makeDigit());
  button_->onClick(std::move(chosen));
  button_->onTouch([this, pressed = std::move(pressed)](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) {
      pressed();
      swell(0.1f, 1.12f);
    } else if (phase != TouchPhase::Moved) {
      // Lifting and cancelling both end up here, so the button returns to its size either way.
      swell(0.05f, 1);
    }
  });
}

void AnswerButton::open() {
  removeChild(kWrongMarkTag);
  button_->setVisible(true);
  fill_->setVisible(true);
  button_->setTouchEnabled(true);
}

void AnswerButton::close() {
  button_->setTouchEnabled(false);
  // A finger that is still on it will never be heard to lift.
  swell(0.1f, 1);
}

// The mark carries its own digit so that the two shake together, and at depth 10 it covers the
// digit that belongs to the button.
void AnswerButton::markWrong() {
  button_->setVisible(false);
  fill_->setVisible(false);
  ImageView* mark = addChild(make<ImageView>(calculatePicture("2b")), 10, kWrongMarkTag);
  mark->addChildAt(makeDigit(), mark->size().centre());
  shakeButton(*mark);
}

// Button and bar are siblings, so both must be scaled to stay in register.
void AnswerButton::swell(float seconds, float scale) {
  button_->run(scaleTo(seconds, scale));
  fill_->run(scaleTo(seconds, scale));
}

Sprite* AnswerButton::makeDigit() const {
  Sprite* digit = make<Sprite>(calculatePicture(std::to_string(digit_)));
  digit->setScale(0.7f);
  return digit;
}

}  // namespace mv::quick_sums
