// The player's whole progress, and the one line of text in which the store and the game server keep it:
//
//   120*3*0*1*0*2*0*1*0*0*0*0*0-0*2--2048*512*12*0#Calculate*35*4*0
//
// That is player, owned themes, claimed mails and games, joined by "-". Nothing is escaped, so a number
// below 0 is written as 0 and a game whose key holds a separator is left out.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace mv {

// In the order written. Times are seconds since the epoch.
struct tagPlayerData {
  int watermelons = 0;
  int videosWatched = 0;
  std::uint32_t nextOnlineGiftTime = 0;
  int onlineGiftsToday = 0;
  std::uint32_t lastLoginGiftTime = 0;
  int loginGiftDay = 0;
  int lastHomeVisitTime = 0;
  int firstLoginRewarded = 0;
  std::array<int, 5> reserved{};

  bool operator==(const tagPlayerData&) const = default;
  std::string getSaveData() const;
  // Words that the text lacks stay as they are.
  void load(std::string_view text);
};

struct tagGameData {
  std::string key;
  int bestScore = 0;
  int playCount = 0;
  int locked = 1;

  bool operator==(const tagGameData&) const = default;
  std::string getSaveData() const;
  void load(std::string_view text);
};

using GameRecords = std::map<std::string, tagGameData, std::less<>>;

std::string gamesToText(const GameRecords& games);
// From a whole record, or from its games alone. An empty text changes nothing.
void loadGameDataOnly(std::string_view text, GameRecords& games);
int totalScore(const GameRecords& games);

struct SavedRecord {
  tagPlayerData player;
  std::set<int> ownedThemes;  // positions in the configuration's theme list
  std::set<int> claimedMails;
  GameRecords games;

  // Whether a text is a record as the writer makes them, with every section and every field: only such a
  // text may replace progress that is already there. Progress always holds the catalogue's games, so a
  // text without any is one that was cut off.
  static bool isWhole(std::string_view text);

  bool operator==(const SavedRecord&) const = default;
  std::string getSaveData() const;
  // An empty text changes nothing. In any other, a missing section counts as empty.
  void load(std::string_view text);
};

}  // namespace mv
