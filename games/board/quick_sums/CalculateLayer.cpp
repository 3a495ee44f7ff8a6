/*
 * Asks one small sum after another and ends the run on a wrong choice or when the time is gone. A
 * right choice closes the question, pays the reward and, after half a second, starts the clock
 * with a new sum. The first sum, and the one after a continue, are set out by refreshQuestion()
 * alone, which does not start the clock. Each question must be closed as soon as it is settled, so
 * that neither the clock nor a second tap can settle it again.
 */
#include "games/board/quick_sums/CalculateLayer.h"

#include "engine/base/Log.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::quick_sums {
namespace {

constexpr float kAnswerTime = 2;         // s
constexpr float kBoardDrop = 387;        // px below the top of the window
constexpr float kFirstButtonDrop = 643;  // px
constexpr float kButtonPitch = 120;      // px
constexpr float kBoardMargins = 20;      // px, both sides together
constexpr int kQuestionMarkTag = 10;

constexpr Color kDigitColor{150, 50, 220};
constexpr Color kSignColor{84, 82, 126};
constexpr Color kQuestionMarkColor{0, 142, 234};
constexpr Color kWrongColor{255, 0, 0};

struct Glyph {
  char character;
  const char* picture;
  Color color;
};

// These are the characters a question may hold. The lookup takes its result unchecked, so a new
// sign in the sums needs an entry here first.
constexpr Glyph kGlyphs[] = {
    {'1', "1", kDigitColor},        {'2', "2", kDigitColor},   {'3', "3", kDigitColor},
    {'+', "jia", kSignColor},       {'-', "jian", kSignColor}, {'=', "deng", kSignColor},
    {'?', "q", kQuestionMarkColor},
};

Node* createQuestionPic(const std::string& text) {
  logLine("que: " + text);
  Node* question = make<Node>();
  float width = 0;
  for (char character : text) {
    const Glyph& glyph = *std::ranges::find(kGlyphs, character, &Glyph::character);
    // Each glyph is anchored at its left edge and placed at the width so far, which makes the
    // node's origin the left end of the text.
    Sprite* sprite = question->addChildAt(makeSprite(calculatePicture(glyph.picture), {0, 0.5f}), {width, 0});
    sprite->setColor(glyph.color);
    if (character == '?') sprite->setTag(kQuestionMarkTag);
    width += sprite->width();
  }
  question->setSize({width, 100});
  return question;
}

}  // namespace

Scene* CalculateLayer::createScene() { return Scene::holding(make<CalculateLayer>()); }

CalculateLayer::CalculateLayer() : GameLayer({.continueFrom = 10, .state = RunState::Fail}) {
  addChild(UniversalLayer::create());
  addChild(make<Vista>(Vista::kLandOnly));  // the board would cut its sights in half
  addChildAt(makeFloor(),
             {0, byScreen(40, 200, 89)});  // just below the lowest button, where the screen leaves room
  // The board and the buttons must exist before the first question, which is sized to the one and
  // opens the others.
  addBoard();
  addScoreBar();
  addButtons();
  refreshQuestion();
}

// The picture is the board's left half. The halves overlap, so that no seam shows.
void CalculateLayer::addBoard() {
  const Vec2 centre{windowWidth() / 2, windowHeight() - kBoardDrop};
  board_ = addChildAt(make<Sprite>(calculatePicture("bg")), centre + Vec2(1, 0), 2);
  // Doubling the size makes board_ report the width of the whole board, which the question's scale
  // and place rely on.
  board_->setSize({2 * board_->width(), board_->height()});
  addChildAt(makeSprite(calculatePicture("bg"), {0, 0.5f}), centre - Vec2(2, 0))->setFlippedX(true);
  addChildAt(effects().createPlayer(true), centre + Vec2(-165, board_->height() / 2 - 72));
}

void CalculateLayer::addButtons() {
  for (int digit = 1; digit <= kLargestDigit; ++digit) {
    // Digits 1, 2 and 3 stand 643, 763 and 883 px below the top of the window.
    const Vec2 place{windowWidth() / 2, windowHeight() - kFirstButtonDrop - (digit - 1) * kButtonPitch};
    auto* button = make<AnswerButton>(
        digit, [this] { startPlay(); }, [this, digit] { choose(digit); });
    // Added in digit order, so digit d is at index d - 1, as choose() expects.
    buttons_.push_back(addChildAt(button, place));
  }
}

void CalculateLayer::refreshQuestion() {
  for (AnswerButton* button : buttons_) button->open();
  sounds().playEffect("music/Calculate/1+1_switch.mp3");
  setTimeLeft(100);
  if (question_) question_->removeFromParent();

  const Sum sum = drawSum(score());
  answer_ = sum.answer;
  question_ = addChild(createQuestionPic(sum.text + "=?"), 5);
  // A long sum shrinks to fit and a short one is not enlarged. On a board 600 wide, a question of
  // 725 is scaled by 580 / 725 = 0.8, and then moved left by half of 580 to centre it.
  const float scale = std::min(1.f, (board_->width() - kBoardMargins) / question_->width());
  question_->setScale(scale);
  question_->setPosition(board_->position() - Vec2(question_->width() * scale / 2, 0));
}

Sprite& CalculateLayer::questionMark() const { return *question_->child<Sprite>(kQuestionMarkTag); }

void CalculateLayer::update(float dt) {
  // A full bar loses 50 percent a second. The clamp lets it land exactly on 0, which the test
  // below depends on.
  setTimeLeft(std::max(0.f, percentLeft_ - 100 * dt / kAnswerTime));
  if (percentLeft_ == 0) gameOver();
}

void CalculateLayer::setTimeLeft(float percent) {
  percentLeft_ = percent;
  for (AnswerButton* button : buttons_) button->setTimeLeft(percent);
}

void CalculateLayer::choose(int digit) {
  if (digit == answer_) return checkAnswerTruePic();
  // The wrong digit takes the question mark's place in the sum, in red.
  questionMark().setPicture(calculatePicture(std::to_string(digit)));
  questionMark().setColor(kWrongColor);
  buttons_[digit - 1]->markWrong();
  gameOver();
}

void CalculateLayer::checkAnswerTruePic() {
  // Closing first stops the clock, so the time left that sets the reward is the time at the tap.
  closeQuestion();
  questionMark().setPicture(calculatePicture("r"));
  // The reward is worked out from the score before these points are added, since a score of 0 has
  // its own rate.
  const Reward reward = marker_.rightAnswer(score(), percentLeft_);
  sounds().universalContinueHit(reward.speed);
  if (reward.watermelons > 0) {
    const Vec2 aboveBoard = board_->position() + Vec2(board_->width() / 4, board_->height() / 2 + 64);
    coinLayer().watermelon(aboveBoard, reward.watermelons);
  }
  addScore(reward.points);
  after(0.5f, "next sum", [this] { gameStart(); });
}

void CalculateLayer::closeQuestion() {
  stopUpdates();
  for (AnswerButton* button : buttons_) button->close();
}

void CalculateLayer::gameOver() {
  sounds().failUhOh();
  closeQuestion();
  // The second's wait leaves the wrong answer in view before the offer or the result.
  after(1, "ending", [this] { continueOrFinish([this] { gameRelive(); }, [this] { addGameOverLayer(); }); });
}

void CalculateLayer::gameStart() {
  startUpdates();
  refreshQuestion();
}

}  // namespace mv::quick_sums
