/*
 * Files each friend under every game played, in two orders, and under the total. The entries point
 * to the friends, and the comparisons read names and ids through them, so a friend must stay alive
 * and unchanged between `add` and `remove`.
 */
#include "core/social/FriendRanks.h"

#include <tuple>

namespace mv {

bool FriendRanks::BestFirst::operator()(const Entry& a, const Entry& b) const {
  if (a.score != b.score) return a.score > b.score;
  if (a.user->name != b.user->name) return a.user->name > b.user->name;
  // Without the id, a set would take two friends of equal score and name for one and drop the
  // second.
  return a.user->id < b.user->id;
}

bool FriendRanks::LowestFirst::operator()(const Entry& a, const Entry& b) const {
  return std::tie(a.score, a.user->id) < std::tie(b.score, b.user->id);
}

void FriendRanks::add(const tagFBUser& user) {
  for (const auto& [key, game] : user.games) {
    Game& ranks = games_[key];
    ranks.best.insert({game.bestScore, &user});
    ranks.lowest.insert({game.bestScore, &user});
  }
  if (const int total = totalScore(user.games); total > 0) overall_.insert({total, &user});
}

void FriendRanks::remove(const tagFBUser& user) {
  for (const auto& [key, game] : user.games) {
    const auto ranks = games_.find(key);
    if (ranks == games_.end()) continue;
    ranks->second.best.erase({game.bestScore, &user});
    ranks->second.lowest.erase({game.bestScore, &user});
  }
  if (const int total = totalScore(user.games); total > 0) overall_.erase({total, &user});
}

void FriendRanks::clear() {
  games_.clear();
  overall_.clear();
}

bool FriendRanks::dropSome(int count) {
  // One allowance covers all the sets: with `count` 5 and a game of three friends, `best` loses 3
  // and `lowest` 2, so one entry is left and the answer is false.
  for (auto game = games_.begin(); game != games_.end(); game = games_.erase(game)) {
    eraseFirst(game->second.best, count);
    eraseFirst(game->second.lowest, count);
    if (!game->second.best.empty() || !game->second.lowest.empty()) return false;
  }
  eraseFirst(overall_, count);
  return overall_.empty();
}

const FriendRanks::Ranking& FriendRanks::inGame(std::string_view gameKey) const {
  static const Ranking kNobody;
  const auto ranks = games_.find(gameKey);
  return ranks == games_.end() ? kNobody : ranks->second.best;
}

const tagFBUser* FriendRanks::nextAbove(std::string_view gameKey, int score, int bound) const {
  const auto ranks = games_.find(gameKey);
  if (ranks == games_.end()) return nullptr;
  // Passes over everyone at `score` itself: with bests of 10, 20 and 30, a score of 10 finds 20,
  // or nobody if `bound` is 20.
  const auto next = ranks->second.lowest.upper_bound(score);
  return next != ranks->second.lowest.end() && next->score < bound ? next->user : nullptr;
}

}  // namespace mv
