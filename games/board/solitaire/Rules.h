// The ranks of the cards, which plays on which, and the deal.
#pragma once

#include <string>
#include <vector>

namespace mv::solitaire {

inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kWild = 14;

inline constexpr int kColumns = 7;
inline constexpr int kRows = 5;

// Neighbouring ranks play on each other, the king and the ace included. A wild card goes with anything.
bool playsOn(int rank, int wasteRank);

// Empty for the wild card.
std::string rankText(int rank);

struct Deal {
  std::vector<int> tableau;  // column by column, each from its top card down
  std::vector<int> stock;    // from its next card on
};

// From four cards of each rank and two wild ones.
Deal shuffleAndDeal();

}  // namespace mv::solitaire
