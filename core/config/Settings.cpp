/*
 * Fills the fields from the asset once, when the settings are first used, so edits to it need a
 * restart.
 */
#include "core/config/Settings.h"

#include "engine/base/Json.h"

namespace mv {

Settings::Settings() {
  const Json file = Json::load("settings.json");
  cipherKey = file["cipherKey"].text();
  gameServer = file["gameServer"].text();
  socialNetwork = file["socialNetwork"].text();
  storePage = {file["storePage"]["cn"].text(), file["storePage"]["en"].text()};
  moreGamesPage = file["moreGamesPage"].text();
}

}  // namespace mv
