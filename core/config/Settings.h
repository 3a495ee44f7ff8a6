// What whoever ships the game supplies, in the asset "settings.json" (from content/config/).
#pragma once

#include <string>

#include "core/config/ConfigRecords.h"
#include "engine/base/Singleton.h"

namespace mv {

struct Settings : Singleton<Settings> {
  Settings();

  std::string cipherKey;
  // Base addresses without a closing slash. While one is empty its requests fail without any traffic.
  std::string gameServer;
  std::string socialNetwork;
  Bilingual storePage;
  std::string moreGamesPage;
};

inline Settings& settings() { return *Settings::getInstance(); }

}  // namespace mv
