// The part of FBManager that compares the player's scores with the friends'.
#include <utility>
#include "core/data/GameDataManager.h"

#include "core/social/FBManager.h"

namespace mv {
namespace {

constexpr int kUnreachableScore = 999'999'999;

// The friends as they are ranked already, with the player before any friend who does not rank higher.
std::vector<tagFBRankData> withPlayer(tagFBRankData player, const FriendRanks::Ranking& friends) {
  std::vector<tagFBRankData> rows;
  rows.reserve(friends.size() + 1);
  for (const FriendRanks::Entry& entry : friends) {
    const bool ranksHigher =
        entry.score > player.score || (entry.score == player.score && entry.user->name > player.name);
    if (!ranksHigher && player.isPlayer) rows.push_back(std::exchange(player, {}));
    rows.push_back({entry.user->name, entry.score, entry.user->id});
  }
  if (player.isPlayer) rows.push_back(std::move(player));
  return rows;
}

}  // namespace

std::vector<tagFBRankData> FBManager::getFBRankData(const std::string& gameKey) const {
  return withPlayer({ownName_, gameData().getBestScore(gameKey), ownId_, true}, ranks_.inGame(gameKey));
}

std::vector<tagFBRankData> FBManager::getFBBuddyData() const {
  return withPlayer({ownName_, gameData().getTotalScore(), ownId_, true}, ranks_.overall());
}

tagGameChase FBManager::getFBChaseData(int score, const std::string& gameKey) const {
  const tagFBUser* rival = ranks_.nextAbove(gameKey, score, kUnreachableScore);
  const int ownBest = gameData().getBestScore(gameKey);
  const bool pastOwnBest = ownBest < score;
  if (rival) {
    const int rivalBest = rival->games.find(gameKey)->second.bestScore;
    if (pastOwnBest || rivalBest <= ownBest) return {rival->name, getPortrait(rival->id), rivalBest};
  }
  return {ownName_, getPortrait(ownId_), ownBest, pastOwnBest};
}

}  // namespace mv
