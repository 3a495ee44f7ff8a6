// What the social client knows of people and mails, and hands to the screens.
#pragma once

#include <string>
#include <string_view>

#include "core/config/ConfigRecords.h"
#include "core/data/SavedRecord.h"

namespace mv {

// Ids come from the network and end up in file names and addresses: 1 to 64 letters, digits and "_".
bool isValidUserId(std::string_view id);

struct tagFBUser {
  std::string id;
  std::string name;
  GameRecords games;
};

struct tagFBRankData {
  std::string name;
  int score = 0;
  std::string portrait;
  bool isPlayer = false;
};

// The next score to beat, and whose it is.
struct tagGameChase {
  std::string name;
  std::string portrait;
  int score = 0;
  bool beaten = false;  // there is nothing left to chase
};

struct tagMail {
  int id = 0;
  int coin = 0;  // watermelons; a plain message has none
  Bilingual title;
  Bilingual content;
};

}  // namespace mv
