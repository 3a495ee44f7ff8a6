/*
 * Turns swipes into moves and locks input while they play out. `grid_` works out the slides first,
 * then `board_` shows them. A win ends the run; otherwise a new card is dealt, and once the cards
 * have settled callback01 unlocks input or offers to continue. `lastSpawn_` links the deal with
 * that offer, which changes the newest card.
 */
#include "games/board/number_slide/Game2048Layer.h"

#include <bit>

#include "shell/play/Kit.h"

namespace mv::number_slide {
namespace {

constexpr float kLongestNonSwipe = 50;  // px
constexpr float kMoveSeconds = 0.3f;
constexpr int kMelonThreshold = 128;  // a merge pays a melon for each so many
constexpr int kFirstChime = 32;       // from here on, each doubling sounds a note higher
constexpr int kFoursInTen = 2;        // of the new cards; the rest are twos

constexpr int kWinBannerZ = 200;
constexpr int kStuckBannerZ = 999;
constexpr int kOfferZ = 200;

std::string mergeSound(int number) {
  // Small numbers must leave first: below 32 the division further down gives 0, which has no
  // doublings to count.
  if (number < kFirstChime) return "music/2048/2048_compose.mp3";
  if (number == kWinningNumber) return "music/2048/2048_4096.mp3";
  // 32 gives note 1, 64 note 2 and 1024 note 6.
  const int note = std::countr_zero(static_cast<unsigned>(number / kFirstChime)) + 1;
  return format("music/universal/Double_Hit_%03d.mp3", note);
}

}  // namespace

Scene* Game2048Layer::createScene() { return Scene::holding(make<Game2048Layer>()); }

Game2048Layer::Game2048Layer(const Grid& numbers) : GameLayer({.offerZ = kOfferZ}), grid_(numbers) {
  addChild(UniversalLayer::create());
  addScoreBar();
  // The board must exist before the first card is dealt, since that pops up on it.
  createCardArr(windowSize());
  randomCreateCard();
  listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
          .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void Game2048Layer::createCardArr(Size visible) { board_ = addChildAt(make<Board>(grid_), visible.centre()); }

// There is always room: a move that does anything leaves a cell empty.
void Game2048Layer::randomCreateCard() {
  do {
    lastSpawn_ = {getRandomNumber(0, kSide), getRandomNumber(0, kSide)};
  } while (grid_[lastSpawn_] > 0);

  const int number = randomInt(1, 10) > kFoursInTen ? 2 : 4;
  grid_[lastSpawn_] = number;
  board_->popUp(lastSpawn_, number);
  // Points come from the dealt cards, 2 or 4 a move; merges pay melons instead.
  if (started()) addScore(number);
}

bool Game2048Layer::onTouchBegan(const Touch& touch) {
  startPlay();
  touchStart_ = touch.position;
  return true;
}

void Game2048Layer::onTouchEnded(const Touch& touch) {
  const Vec2 swipe = touch.position - touchStart_;
  if (inputLocked_ || swipe.length() <= kLongestNonSwipe) return;
  // The longer axis decides, and a tie counts as vertical: (60, -80) goes to moveToTop.
  const bool moved = std::abs(swipe.x) > std::abs(swipe.y) ? (swipe.x > 0 ? moveToRight() : moveToLeft())
                                                           : (swipe.y > 0 ? moveToDown() : moveToTop());
  if (!moved) return;

  sounds().playEffect("music/2048/2048_move.mp3");
  inputLocked_ = true;
  // Tested before the deal, so a winning board gets no further card and input stays locked.
  if (grid_.checkGameWin()) {
    stopListening();
    return showBanner(TextId::Finished, E_SoundType::Victory, kWinBannerZ, [this] { callback02(); });
  }
  randomCreateCard();
  run(sequence(delay(kMoveSeconds), call([this] { callback01(); })));
}

bool Game2048Layer::move(Direction direction) {
  const std::vector<Slide> slides = grid_.move(direction);
  for (const Slide& slide : slides) {
    board_->showSlide(slide);
    if (slide.merges) merge(slide);
    sounds().playEffect(slide.merges ? mergeSound(slide.number) : "music/2048/2048_impact.mp3");
  }
  return !slides.empty();
}

void Game2048Layer::merge(const Slide& slide) {
  // The count is copied, because the slide belongs to a vector that is gone before the animation
  // ends. 128 pays 1, 256 pays 2 and 64 nothing.
  board_->showMerge(slide, [this, melons = slide.number / kMelonThreshold](Vec2 card) {
    if (melons > 0) coinLayer().watermelon(card, melons);
  });
}

void Game2048Layer::callback01() {
  // On a stuck board the lock holds through the banner, until recoveryGame's card has popped up.
  inputLocked_ = grid_.checkGameOver();
  if (!inputLocked_) return;
  showBanner(TextId::NoMoves, E_SoundType::Error, kStuckBannerZ,
             [this] { continueOrFinish([this] { recoveryGame(); }, [this] { popUpgameOver(); }); });
}

// The newest card copies a neighbour, so that there is a merge to make.
void Game2048Layer::recoveryGame() {
  const std::vector<Cell> neighbours = neighboursOf(lastSpawn_);
  grid_[lastSpawn_] = grid_[neighbours[randomInt(0, static_cast<int>(neighbours.size()) - 1)]];
  board_->popUp(lastSpawn_, grid_[lastSpawn_], [this] { inputLocked_ = false; });
}

void Game2048Layer::popUpgameOver() {
  sounds().playEffect("music/GameFail.mp3");
  run(sequence(delay(1), call([this] { callback02(); })));
}

void Game2048Layer::callback02() {
  stopListening();
  for (Node* child : children()) child->stopAllActions();
  showResult();
}

}  // namespace mv::number_slide
