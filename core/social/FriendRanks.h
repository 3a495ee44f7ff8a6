// The friends' best scores, kept in order as their records come: a ranking or the next rival to beat then
// costs no more to find with many friends than with few.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/social/SocialRecords.h"

namespace mv {

// Erases up to `count` elements from the front of an ordered container, and counts them off.
template <class Container>
void eraseFirst(Container& container, int& count) {
  const auto erased = std::min<std::ptrdiff_t>(count, std::ssize(container));
  container.erase(container.begin(), std::next(container.begin(), erased));
  count -= static_cast<int>(erased);
}

class FriendRanks {
 public:
  struct Entry {
    int score = 0;
    const tagFBUser* user = nullptr;  // lives as long as the entry
  };
  // Best first: the higher score, then the name later in byte order, then the lower id.
  struct BestFirst {
    bool operator()(const Entry& a, const Entry& b) const;
  };
  using Ranking = std::set<Entry, BestFirst>;

  // Around every change of a friend's name or games: out before, in after.
  void add(const tagFBUser& user);
  void remove(const tagFBUser& user);
  void clear();
  // Drops up to `count` entries, whichever come first: for ranks that are no longer looked at. True once
  // none is left.
  bool dropSome(int count);

  // Of the friends with a record of the game.
  const Ranking& inGame(std::string_view gameKey) const;
  // Of the friends whose best scores add up to more than 0, by that sum.
  const Ranking& overall() const { return overall_; }
  // The friend whose best in the game is the lowest above `score` and below `bound`, the lowest id among
  // equals; null if there is none.
  const tagFBUser* nextAbove(std::string_view gameKey, int score, int bound) const;

 private:
  struct LowestFirst {
    using is_transparent = void;
    bool operator()(const Entry& a, const Entry& b) const;
    bool operator()(const Entry& a, int score) const { return a.score < score; }
    bool operator()(int score, const Entry& a) const { return score < a.score; }
  };
  struct Game {
    Ranking best;
    std::set<Entry, LowestFirst> lowest;
  };

  std::map<std::string, Game, std::less<>> games_;
  Ranking overall_;
};

}  // namespace mv
