/*
 * Decides which card plays on which, names the ranks and deals from a shuffled pack of 13 * 4 + 2
 * = 54 cards.
 */
#include "games/board/solitaire/Rules.h"

#include <cstdlib>

#include "engine/base/Random.h"

namespace mv::solitaire {
namespace {

constexpr int kCardsOfARank = 4;
constexpr int kWildCards = 2;
constexpr int kShuffleSwaps = 150;

int randomIndex(const std::vector<int>& cards) { return randomInt(0, static_cast<int>(cards.size()) - 1); }

}  // namespace

bool playsOn(int rank, int wasteRank) {
  // King on ace gives 13 - 1 = 12, which counts as neighbours. Equal ranks give 0 and don't play,
  // unless both are wild.
  const int distance = std::abs(rank - wasteRank);
  return rank == kWild || wasteRank == kWild || distance == 1 || distance == kKing - kAce;
}

std::string rankText(int rank) {
  constexpr const char* kTexts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", ""};
  return kTexts[rank - kAce];
}

Deal shuffleAndDeal() {
  std::vector<int> deck;
  for (int rank = kAce; rank <= kKing; ++rank) deck.insert(deck.end(), kCardsOfARank, rank);
  deck.insert(deck.end(), kWildCards, kWild);

  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    const int first = randomIndex(deck);
    const int second = randomIndex(deck);
    std::swap(deck[first], deck[second]);
  }

  // Draws 7 * 5 = 35 cards, and the 19 left over become the stock in their shuffled order.
  std::vector<int> tableau;
  while (tableau.size() < kColumns * kRows) {
    const auto drawn = deck.begin() + randomIndex(deck);
    tableau.push_back(*drawn);
    deck.erase(drawn);
  }
  return {tableau, deck};
}

}  // namespace mv::solitaire
