// What the social client knows of people and mails, and hands to the screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/data/SavedRecord.h"

namespace mv {

// Ids come from the network and end up in file names and addresses: 1 to 64 letters, digits and "_".
bool isValidUserId(std::string_view id);
// So do names, which are kept no longer than this, cut after a whole character. The same name is always
// cut the same way, so it still equals itself.
inline constexpr std::size_t kLongestName = 96;
std::string boundedName(std::string_view name);

struct tagFBUser {
  std::string id;
  std::string name;
  GameRecords games;
};

struct tagFBRankData {
  std::string name;
  int score = 0;
  std::string userId;  // whose portrait it shows
  bool isPlayer = false;
};

// The next score to beat, and whose it is.
struct tagGameChase {
  std::string name;
  std::string portrait;
  int score = 0;
  bool beaten = false;  // there is nothing left to chase
};

// How the player and the friends are kept in the store as text, and read back from whatever text is there.
// Fields are joined by "|"; a name comes last, so it may hold one.
std::string identityText(const tagFBUser& player);  // id and name
std::optional<tagFBUser> readIdentity(std::string_view text);
std::string friendText(const tagFBUser& user);  // games, id and name
std::optional<tagFBUser> readFriend(std::string_view text);
// Of the keys given, the indices of those that name a stored friend ("FB_F_" and the index in decimal)
// below the stored count, in order.
inline constexpr char kFriendKeyStart[] = "FB_F_";
std::vector<int> friendIndices(const std::vector<std::string>& keys, int count);

struct tagMail {
  int id = 0;
  int coin = 0;  // watermelons; a plain message has none
  Bilingual title;
  Bilingual content;
};

}  // namespace mv
