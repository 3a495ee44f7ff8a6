// The part of FBManager that compares the player's scores with the friends'.
#include <algorithm>
#include <tuple>

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"

namespace mv {
namespace {

constexpr int kUnreachableScore = 999'999'999;

tagFBRankData rowOf(const tagFBUser& user, int score) {
  return {user.name, score, FBManager::getPortrait(user.id)};
}

std::vector<tagFBRankData> ranked(std::vector<tagFBRankData> rows) {
  std::ranges::stable_sort(rows, std::greater(),
                           [](const tagFBRankData& row) { return std::tie(row.score, row.name); });
  return rows;
}

}  // namespace

std::vector<tagFBRankData> FBManager::getFBRankData(const std::string& gameKey) const {
  std::vector<tagFBRankData> rows{{ownName_, gameData().getBestScore(gameKey), getPortrait(ownId_), true}};
  for (const auto& [id, user] : friends_) {
    const auto game = user.games.find(gameKey);
    if (game != user.games.end()) rows.push_back(rowOf(user, game->second.bestScore));
  }
  return ranked(std::move(rows));
}

std::vector<tagFBRankData> FBManager::getFBBuddyData() const {
  std::vector<tagFBRankData> rows{{ownName_, gameData().getTotalScore(), getPortrait(ownId_), true}};
  for (const auto& [id, user] : friends_) {
    if (const int total = totalScore(user.games); total > 0) rows.push_back(rowOf(user, total));
  }
  return ranked(std::move(rows));
}

tagGameChase FBManager::getFBChaseData(int score, const std::string& gameKey) const {
  const tagFBUser* rival = nullptr;
  int rivalBest = kUnreachableScore;
  for (const auto& [id, user] : friends_) {
    const auto game = user.games.find(gameKey);
    if (game == user.games.end() || game->second.bestScore <= score || game->second.bestScore >= rivalBest)
      continue;
    rival = &user;
    rivalBest = game->second.bestScore;
  }
  const int ownBest = gameData().getBestScore(gameKey);
  const bool pastOwnBest = ownBest < score;
  if (rival && (pastOwnBest || rivalBest <= ownBest)) return {rival->name, getPortrait(rival->id), rivalBest};
  return {ownName_, getPortrait(ownId_), ownBest, pastOwnBest};
}

}  // namespace mv
