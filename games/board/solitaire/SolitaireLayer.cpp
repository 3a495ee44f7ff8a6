/*
 * Deals the table, takes plays and draws, and finds out when the game is won or stuck. The tableau
 * is one list, column by column, so an index gives the column (index / 5) and the row (index % 5),
 * and index - 1 is the next card up in the column. A touched card reports to judgeSuccessful, a
 * touched stock to flipSolitaire, and both paths send a card to the waste. Its rank counts from
 * the moment it is added, before it lands.
 */
#include "games/board/solitaire/SolitaireLayer.h"

#include "games/board/solitaire/CardLook.h"
#include "games/board/solitaire/Rules.h"
#include "shell/play/Kit.h"

namespace mv::solitaire {
namespace {

constexpr float kTableauTop = 200;      // px below the top of the window
constexpr float kRowStep = 0.3f;        // of a card's height
constexpr float kStockOffset = -80;     // px from the middle of the window
constexpr float kWasteOffset = 70;      // px from the middle of the window
constexpr float kLiftSeconds = 0.15f;   // a played card hovers this long
constexpr float kFlightSeconds = 0.2f;  // and takes this long to the waste
constexpr float kHintDelay = 8;         // s

enum Z { kMelonZ = 10, kWasteZ = 110, kPopUpZ = 120, kCoverZ = 199, kShellZ = 200 };

constexpr Ending kEnding{.offerZ = kShellZ, .state = RunState::Fail};

}  // namespace

Scene* SolitaireLayer::createScene() { return Scene::holding(make<SolitaireLayer>()); }

SolitaireLayer::SolitaireLayer() : GameLayer(kEnding) {
  reseed48FromClock();
  useSkeleton("image/universal/StickHero_faguang.ExportJson");
  addChild(CloudLayer::create({.floor = true, .hills = true}));
  addScoreBar({.z = kShellZ});
  createChessBoard();
  addCover();
}

void SolitaireLayer::createChessBoard() {
  const Deal deal = shuffleAndDeal();
  addStock(deal.stock);
  createNode(deal.tableau);
  // Comes last, because it tells the tableau cards the waste rank and so needs them in place.
  addWasteCard(stock_->take(), false, stock_->topCardPosition());
}

void SolitaireLayer::addStock(std::vector<int> ranks) {
  stock_ = addChildAt(make<Stock>(std::move(ranks)), {windowWidth() / 2 + kStockOffset, windowHeight() / 4});
  stock_->onTouch([this](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) flipSolitaire();
  });
}

void SolitaireLayer::createNode(const std::vector<int>& ranks) {
  const CardLook& look = CardLook::forScreen();
  const auto columnTop = [&](int column) {
    return Vec2(look.firstColumnX + column * look.step.width, windowHeight() - kTableauTop);
  };
  for (int index = 0; index < kColumns * kRows; ++index) {
    const int row = index % kRows;
    // Rows lie 0.3 * 124 = 37.2 px apart, so the cards overlap, and the rising z puts each lower
    // card over the one above.
    const Vec2 place = columnTop(index / kRows) - Vec2(0, look.step.height * (0.5f + row * kRowStep));
    SolitaireRole* card = addChildAt(SolitaireRole::create(ranks[index], row == kRows - 1), place, index + 1);
    card->reportTouchesTo([this, index](bool played) { judgeSuccessful(index, played); });
    tableau_.push_back(card);
  }
  for (int column = 0; column < kColumns; ++column) {
    Sprite* melon = make<Sprite>(kWatermelonPicture);
    melons_.push_back(addChildAt(melon, columnTop(column) + Vec2(0, melon->height() - 10), kMelonZ));
  }
}

void SolitaireLayer::addCover() {
  Widget* cover = addChildAt(make<Widget>(windowSize()), windowSize().centre(), kCoverZ);
  cover->onTouch([this, cover](TouchPhase, const Touch&) {
    cover->removeFromParent();
    if (startPlay()) turnFirstCard();
  });
}

void SolitaireLayer::turnFirstCard() {
  // Nothing to do on landing, since the tableau wasn't locked for this card.
  turnOntoWaste(*waste_.back(), [] {});
  restartHintTimer();
}

void SolitaireLayer::judgeSuccessful(int index, bool played) {
  // The start of a touch also reports false, so the hints are gone before a play begins.
  played ? play(index) : clearHints();
  restartHintTimer();
}

void SolitaireLayer::play(int index) {
  SolitaireRole& card = *tableau_[index];
  card.setVisible(false);
  stock_->setTouchEnabled(false);
  setTableauTouchable(false);
  uncoverAbove(index);

  // Scores 1, 3, 5 and so on, so a chain of n cards earns n * n: four cards make 16.
  const int points = 2 * chain_++ + 1;
  showScorePopUp(*this, card.position() - Vec2(0, 60), points, E_JiFen_Color::Theme2, kPopUpZ);
  addScore(points);

  SolitaireRole* flying = addWasteCard(card.rank(), true, card.position());
  flying->setScale(1.2f);
  sounds().playEffect(card.rank() == kWild ? "music/Card_universal.mp3" : "music/Stick_score.mp3");
  // Lands 0.15 + 0.2 = 0.35 s from now. The card above begins to open at 0.15 s and counts as face
  // up from then, so the test for the end sees it.
  flyToWaste(*flying, kLiftSeconds, [this] {
    setTableauTouchable(true);
    stock_->setTouchEnabled(true);
    if (!judgeGameOver()) gameOver();
  });
}

void SolitaireLayer::uncoverAbove(int index) {
  // The top card opens after the rest of its column has been played, so playing it clears the
  // column.
  if (index % kRows == 0) {
    Node& melon = *melons_[index / kRows];
    melon.setVisible(false);
    collectWatermelon(melon.worldPosition());
  } else {
    run(sequence(delay(kLiftSeconds), call([above = tableau_[index - 1]] { above->openCard(); })));
  }
}

void SolitaireLayer::flipSolitaire() {
  // Even a touch on an empty stock breaks the chain.
  chain_ = 0;
  if (stock_->empty()) return;
  stopPulse(*stock_);
  clearHints();
  setTableauTouchable(false);

  SolitaireRole* card = addWasteCard(stock_->take(), false, stock_->topCardPosition());
  // The stock stays live meanwhile, so a later card may be on its way by the time this one lands.
  turnOntoWaste(*card, [this, card] {
    if (card == waste_.back()) setTableauTouchable(true);
  });
  // The last draw can leave the player stuck at once; the cards already know the new rank, so the
  // test needn't wait for the landing.
  if (stock_->empty() && !judgeGameOver()) gameOver();
  restartHintTimer();
}

SolitaireRole* SolitaireLayer::addWasteCard(int rank, bool faceUp, Vec2 position) {
  for (SolitaireRole* card : tableau_) card->setWasteRank(rank);
  return waste_.emplace_back(addChildAt(SolitaireRole::create(rank, faceUp), position, kWasteZ));
}

void SolitaireLayer::turnOntoWaste(SolitaireRole& card, Callback landed) {
  card.openCard();
  sounds().playEffect("music/Card_send.mp3");
  // The wait lets the flip and the hop finish before the flight moves the card.
  flyToWaste(card, SolitaireRole::kFlipSeconds, [landed = std::move(landed)] {
    sounds().playEffect("music/Card_discharge.mp3");
    landed();
  });
}

void SolitaireLayer::flyToWaste(SolitaireRole& card, float wait, Callback landed) {
  const Vec2 wastePlace{windowWidth() / 2 + kWasteOffset, stock_->topCardPosition().y};
  const Action settle = call([this, &card] {
    card.setScale(1);
    hideWasteBelow(card);
  });
  card.run(sequence(delay(wait), moveTo(kFlightSeconds, wastePlace), settle, call(std::move(landed))));
}

// They are wholly covered, and would cost two draw calls each.
void SolitaireLayer::hideWasteBelow(const SolitaireRole& card) {
  for (SolitaireRole* below : waste_) {
    // Cards after this one may still be on their way and have to stay visible.
    if (below == &card) break;
    below->setVisible(false);
  }
}

std::vector<SolitaireRole*> SolitaireLayer::openCards() const {
  std::vector<SolitaireRole*> cards = tableau_;
  std::erase_if(cards, [](const SolitaireRole* card) { return !card->visible() || !card->faceUp(); });
  return cards;
}

void SolitaireLayer::setTableauTouchable(bool touchable) {
  // disableButton takes true to let touches through and false to stop them.
  for (SolitaireRole* card : tableau_) card->disableButton(touchable);
}

void SolitaireLayer::restartHintTimer() {
  after(kHintDelay, "hint", [this] { eliminatePrompt(); });
}

void SolitaireLayer::eliminatePrompt() {
  std::vector<SolitaireRole*> playable = openCards();
  std::erase_if(playable, [](const SolitaireRole* card) { return !card->plays(); });
  for (SolitaireRole* card : playable) card->showHint();
  if (playable.empty()) startPulse(*stock_);
}

void SolitaireLayer::clearHints() {
  for (SolitaireRole* card : openCards()) card->clearHint();
}

// False when the player is stuck. A cleared table is celebrated here.
bool SolitaireLayer::judgeGameOver() {
  const std::vector<SolitaireRole*> cards = openCards();
  // With stock left a draw is still possible, whatever the open cards allow.
  if (!cards.empty()) return !stock_->empty() || std::ranges::any_of(cards, &SolitaireRole::plays);
  showBanner(TextId::Finished, E_SoundType::Victory, kShellZ, [this] { showResultAs(RunState::Win); });
  return true;
}

void SolitaireLayer::gameOver() {
  showBanner(TextId::Finished, E_SoundType::Error, kShellZ,
             [this] { continueOrFinish([this] { recoveryGame(); }, [this] { popUpgameOver(); }); });
}

void SolitaireLayer::recoveryGame() {
  // The stock is empty when the player is stuck, so this wild card is the one drawn next. Any card
  // plays on it, so the flip that uses it up doesn't end the game again, though it does reset the
  // chain.
  stock_->append(kWild);
  flipSolitaire();
}

}  // namespace mv::solitaire
