/*
 * Runs the sorting game from button presses, a steady update and a one-second timer. A press leads
 * to sortInto() or miss(), which both change `progress_`; a right sort also scores, may bring a
 * new button and sends the front character away. update() lets the ring creep after `progress_`,
 * and a full ring adds seconds to `clock_`. updateTime() counts `clock_` down, and at zero
 * gameOver() halts timers and buttons until Resurrect() restarts them or the result is shown.
 */
#include "games/board/sorting/MBSortingLayer.h"

#include "shell/play/Kit.h"

namespace mv::sorting {
namespace {

constexpr float kFrontBelowTop = 742;   // px
constexpr float kButtonMargin = 15;     // px from the window's edge
constexpr float kButtonRowOffset = 85;  // px below or above the front
constexpr int kButtonPictureTag = 1;
constexpr int kThirdButtonScore = 6;
constexpr int kFourthButtonScore = 10;

constexpr float kRightGain = 5;  // % of the ring
constexpr float kWrongLoss = 20;

constexpr int kFullRingSeconds = 5;
constexpr int kContinueSeconds = 20;
constexpr int kWarningSeconds = 7;
constexpr int kUrgentSeconds = 2;

constexpr int kBannerZ = 999;
constexpr Ending kEnding{.state = RunState::Fail};

Vec2 frontPlace() { return {windowWidth() / 2, windowHeight() - kFrontBelowTop}; }

}  // namespace

Scene* MBSortingLayer::createScene() { return Scene::holding(make<MBSortingLayer>()); }

MBSortingLayer::MBSortingLayer() : GameLayer(kEnding) {
  addScoreBar({.clock = true}).refreshTimeLab(clock_, true);
  addChild(CloudLayer::create({.floor = true, .hills = true}));
  addChildAt(make<Sprite>("image/MBSorting/MBSorting_Diban.png"), frontPlace());
  queue_ = addChild(make<CharacterQueue>(frontPlace()));
  addChoosePic(1);
  addChoosePic(2);
  addExpBar();
  sounds().playEffect("music/MBSorting/Revev_start.mp3");
}

void MBSortingLayer::addChoosePic(int kind) {
  ImageView* button = addChild(make<ImageView>("image/MBSorting/MBSorting_Button.png"), 0, kind);
  // The picture arrives tagged with its kind and is tagged anew so that press() can find it; the
  // button itself carries the kind.
  button->addChildAt(makeCharacter(kind), button->size().centre())->setTag(kButtonPictureTag);
  button->onClick([this, button] { press(*button); });
  buttons_.push_back(button);

  // Odd kinds go left and even ones right, the first two below the front and the others above it.
  // Kind 3 thus lands upper left, sliding in from one button width further out.
  const float outwards = kind % 2 == 1 ? -1 : 1;
  const float reach = (windowWidth() - button->width()) / 2 - kButtonMargin;
  const Vec2 place = frontPlace() + Vec2(outwards * reach, kind <= 2 ? -kButtonRowOffset : kButtonRowOffset);
  button->setPosition(place + Vec2(outwards * button->width(), 0));
  button->run(moveTo(0.1f, place));
}

void MBSortingLayer::addExpBar() {
  ring_ = addChildAt(make<RadialProgress>("image/MBSorting/MBSorting_Jindu.png"), frontPlace(), 10);
}

void MBSortingLayer::press(const Widget& button) {
  if (startPlay()) start();
  button.child(kButtonPictureTag)
      ->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
  queue_->frontIs(button.tag()) ? sortInto(button) : miss();
}

void MBSortingLayer::sortInto(const Widget& button) {
  sounds().MBSortingTrue();
  sounds().playEffect("music/MBSorting/Revev_move.mp3");
  progress_ += kRightGain;
  addScore(1);
  // The score is raised first, and the new button is added before the queue moves on to a
  // character that may need it.
  if (score() == kThirdButtonScore) addChoosePic(3);
  if (score() == kFourthButtonScore) addChoosePic(4);
  queue_->sendFrontTo(button.position());
}

void MBSortingLayer::miss() {
  sounds().failUhOh();
  // The loss stops at zero: 15% less 20 leaves 0.
  progress_ = std::max(0.f, progress_ - kWrongLoss);
  addChildAt(make<Sprite>("image/MBSorting/MBSorting_Miss02.png"), frontPlace(), 5)
      ->run(sequence(delay(0.3f), removeSelf()));
}

void MBSortingLayer::start() {
  startUpdates();
  every(1, "clock", [this] { updateTime(); });
}

void MBSortingLayer::update(float) {
  coinLayer().refreshScore(score());
  updateExpBar();
}

void MBSortingLayer::updateExpBar() { setExpBar(progress_); }

// The ring moves by at most 1% an update, so a gain of 5 shows over five updates. The prize waits
// until the ring itself shows 100, and whatever `progress_` holds by then is dropped.
void MBSortingLayer::setExpBar(float target) {
  const float shown = ring_->percent();
  if (shown < 100) return ring_->setPercent(std::clamp(target, shown - 1, shown + 1));

  progress_ = 0;
  ring_->setPercent(0);
  clock_ += kFullRingSeconds;
  collectWatermelon(frontPlace());
  sounds().playEffect("music/MBSorting/Revev_overtime.mp3");
}

void MBSortingLayer::updateTime() {
  coinLayer().refreshTimeLab(--clock_, true);
  if (clock_ <= 0) return gameOver();
  // From 7 to 3 seconds the first warning sounds, at 2 and 1 the urgent one.
  if (clock_ > kWarningSeconds) return;
  sounds().playEffect(clock_ > kUrgentSeconds ? "music/MBSorting/Revev_overtime_01.mp3"
                                              : "music/MBSorting/Revev_overtime_02.mp3");
}

void MBSortingLayer::enableButtons(bool enabled) {
  for (Widget* button : buttons_) button->setTouchEnabled(enabled);
}

void MBSortingLayer::gameOver() {
  stopAllTimers();
  enableButtons(false);
  showBanner(TextId::TimeUp, E_SoundType::Error, kBannerZ,
             [this] { continueOrFinish([this] { Resurrect(); }, [this] { addGameOverLayer(); }); });
}

// Score, queue and `progress_` carry over; the clock is set before start() sets the countdown
// going again.
void MBSortingLayer::Resurrect() {
  sounds().playEffect("music/Rings/Rings_three.mp3");
  clock_ = kContinueSeconds;
  start();
  enableButtons(true);
}

void MBSortingLayer::addGameOverLayer() {
  sounds().playEffect("music/GameFail.mp3");
  showResult();
}

}  // namespace mv::sorting
