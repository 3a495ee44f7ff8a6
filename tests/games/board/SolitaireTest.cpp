/*
 * Checks the card rules and the deal directly, then plays the real game by reading the faces of
 * the cards on the screen. Each move takes a playable card or else draws from the stock, and the
 * score is compared with a tally kept here. As deals are random, a test deals anew until one suits
 * its purpose, and the check for that may itself play the run. The helpers tell table cards from
 * the waste by the order in which the cards are found.
 */
#include <span>

#include "engine/render/Snapshot.h"
#include "engine/text/Label.h"
#include "games/board/solitaire/Rules.h"
#include "games/board/solitaire/SolitaireLayer.h"
#include "tests/support/GameTest.h"

namespace mv::solitaire {
namespace {

TEST(SolitaireRulesTest, NeighboursAndWildCardsPlay) {
  const struct {
    int one, other;
    bool plays;
  } cases[] = {{6, 7, true},  {kAce, kKing, true}, {kWild, 5, true},  {kWild, kWild, true},
               {7, 7, false}, {5, 7, false},       {2, kKing, false}, {kAce, 12, false}};
  for (const auto& [one, other, plays] : cases) {
    // Each pair is tried both ways round, since playing on a card has to be symmetric.
    EXPECT_EQ(playsOn(one, other), plays) << one << " on " << other;
    EXPECT_EQ(playsOn(other, one), plays) << other << " on " << one;
  }
}

TEST(SolitaireRulesTest, TheDealUsesEveryCardOnce) {
  const auto [tableau, stock] = shuffleAndDeal();
  EXPECT_EQ(tableau.size(), 35u);
  for (int rank = kAce; rank <= kWild; ++rank) {
    EXPECT_EQ(std::ranges::count(tableau, rank) + std::ranges::count(stock, rank), rank == kWild ? 2 : 4);
  }
}

class SolitaireTest : public GameTest {
 protected:
  static constexpr float kFlight = 0.45f;
  static constexpr int kDrawCallBudget = 150;

  // Starts a run from nothing, so the chain and the expected score go back to 0 with it. The wait
  // lets the cards land before anything reads or taps them.
  void deal() {
    begin("Solitaire");
    review("solitaire-start");
    tap(windowCentre());
    seconds(kFlight);
    chain_ = expectedScore_ = 0;
  }

  // New deals until one of them passes the test, which may play it.
  void dealUntil(const Condition& suits) {
    // The limit turns a condition that no deal can meet into a failure instead of an endless loop.
    for (int deals = 0; deals < 200 && !HasFailure(); ++deals) {
      deal();
      if (suits()) return;
    }
    FAIL() << "no deal suited";
  }

  // The waste's card is the last one found, after the cards of the table.
  SolitaireRole* waste() { return findAll<SolitaireRole>().back(); }

  // As its face reads. The wild card has no rank to show.
  int rankOf(SolitaireRole* card) {
    for (const Label* label : findAll<Label>(card)) {
      // Hidden labels are passed over, so a card without a visible one comes out as wild.
      if (!label->visible()) continue;
      const std::string& text = label->text();
      const std::pair<std::string, int> letters[] = {{"A", kAce}, {"J", 11}, {"Q", 12}, {"K", kKing}};
      for (const auto& [letter, rank] : letters) {
        if (text == letter) return rank;
      }
      return std::stoi(text);
    }
    return kWild;
  }

  // From the tallest column that has one.
  SolitaireRole* openCard(bool playable) {
    const std::vector<SolitaireRole*> cards = findAll<SolitaireRole>();
    SolitaireRole* best = nullptr;
    for (SolitaireRole* card : std::span(cards).first(kColumns * kRows)) {
      const bool suits =
          card->visible() && card->faceUp() && playsOn(rankOf(card), rankOf(cards.back())) == playable;
      // The lowest y marks the tallest column, and the first card found stays on a tie.
      if (suits && (!best || card->y() < best->y())) best = card;
    }
    return best;
  }

  void move() {
    if (SolitaireRole* card = openCard(true)) {
      tap(card->position());
      // Cards taken in a row pay 1, 3, 5 and so on, so a chain of three brings 9. A draw starts
      // the chain over.
      expectedScore_ += 2 * chain_++ + 1;
    } else {
      tap(find<Stock>());
      chain_ = 0;
    }
    // Counted before the wait, while the card is still on its way, so that frames in motion are
    // measured too.
    mostDrawCalls_ = std::max(mostDrawCalls_, countDrawCalls());
    seconds(kFlight);
    ASSERT_EQ(score(), expectedScore_);
  }

  // True if the table was cleared.
  bool playToTheBanner() {
    // Taking 35 cards and drawing the 18 left in the stock makes 53 moves, so 60 leaves room to
    // finish.
    for (int moves = 0; moves < 60 && !runHasEnded() && !HasFailure(); ++moves) {
      move();
      if (moves == 18) review("solitaire-middle");
    }
    return !openCard(false) && !openCard(true);
  }

  int chain_ = 0;
  int expectedScore_ = 0;
  int mostDrawCalls_ = 0;
};

TEST_F(SolitaireTest, AStuckRunGetsOneWildCardAndEndsWithItsScoreSaved) {
  dealUntil([&] {
    // A cleared table is no use here, so it asks for another deal. The deal suits only if the run
    // gets stuck again after the wild card.
    if (playToTheBanner()) return false;
    EXPECT_FALSE(find<Stock>()->visible());
    EXPECT_FALSE(openCard(true));
    acceptContinue();
    seconds(kFlight);
    EXPECT_EQ(rankOf(waste()), kWild);
    EXPECT_FALSE(find<Stock>()->visible());
    review("solitaire-continued");
    // The continue breaks the chain, so the next card taken pays 1 again.
    chain_ = 0;
    return !playToTheBanner();
  });
  EXPECT_GT(score(), 10);
  expectResult();
  seconds(3);
  review("solitaire-end");
}

TEST_F(SolitaireTest, ClearingTheTablePaysSevenWatermelonsAndWinsWithinTheDrawBudget) {
  options.theme = "snow";  // the dearest to draw
  dealUntil([&] { return playToTheBanner(); });
  EXPECT_EQ(findAll<LayerFinished>().size(), 1u);
  expectResult();
  seconds(1);
  // One watermelon for each column.
  EXPECT_EQ(watermelonsWon(), kColumns);
  EXPECT_LT(std::max(mostDrawCalls_, countDrawCalls()), kDrawCallBudget);
}

TEST_F(SolitaireTest, ACardThatDoesNotPlayTurnsRedUnderTheFingerAndStays) {
  dealUntil([&] { return openCard(false); });
  SolitaireRole* card = openCard(false);
  const Node* front = find<ImageView>(card);
  fingerDown(card->position());
  EXPECT_EQ(front->color(), (Color{255, 32, 32}));
  fingerUp(card->position());
  EXPECT_TRUE(heard("Card_error"));
  EXPECT_TRUE(card->visible());
  EXPECT_EQ(front->color(), kWhite);

  // A draw by another finger takes the release away.
  fingerDown(card->position());
  // Finger 1 draws while the first finger still holds the card. The tint must go although no
  // release reaches the card.
  tap(find<Stock>(), 1);
  EXPECT_EQ(front->color(), kWhite);
}

TEST_F(SolitaireTest, TheCardsStayLockedUntilTheLastOfTwoQuickDrawsHasLanded) {
  deal();
  EXPECT_TRUE(findText("18"));
  const Widget* front = find<ImageView>(find<SolitaireRole>());
  tap(find<Stock>());
  seconds(0.25f);
  tap(find<Stock>());
  // The first draw is now half a second old and has landed, but the second is only a quarter old.
  // A lock that the first landing opened would let touches through here.
  seconds(0.25f);
  EXPECT_TRUE(findText("16"));
  EXPECT_FALSE(front->touchEnabled());
  seconds(0.25f);
  EXPECT_TRUE(front->touchEnabled());
}

TEST_F(SolitaireTest, AfterEightIdleSecondsAPlayableCardOrElseTheStockIsPointedOut) {
  dealUntil([&] { return openCard(true) && rankOf(openCard(true)) != kWild; });
  SolitaireRole* card = openCard(true);
  // The flight in the deal has already used 0.45 s, so this is about 7.45 idle seconds, and the
  // next second passes the eighth.
  seconds(7);
  EXPECT_EQ(card->actionCount(), 0);
  seconds(1);
  EXPECT_EQ(card->color(), (Color{255, 224, 0}));
  EXPECT_EQ(find<Stock>()->actionCount(), 0);
  review("solitaire-hint");
  tap(find<Stock>());
  // A draw has to take the hint away at once, both its colour and its action.
  EXPECT_EQ(card->color(), kWhite);
  EXPECT_EQ(card->actionCount(), 0);

  dealUntil([&] { return !openCard(true); });
  seconds(8);
  EXPECT_EQ(find<Stock>()->actionCount(), 1);
}

}  // namespace
}  // namespace mv::solitaire
