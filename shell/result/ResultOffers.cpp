/*
 * Picks both offers from the stored time of the last chest, the readiness of a video and the
 * player's rating, record and login.
 */
#include "shell/result/ResultOffers.h"

#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "core/util/QMLib.h"
#include "engine/store/Store.h"
#include "engine/time/WallClock.h"

namespace mv {
namespace {
constexpr const char* kLastTreasureKey = "MV5_LAST_SHOW_TREASURE";
constexpr int kTreasureSpacing = 300;  // s
}  // namespace

VideoButton chooseVideoButton() {
  const std::int64_t now = wallClock().now();
  // Without an entry the time counts as 0. A chest offered at 1000 makes the next one due from
  // 1300 on.
  const bool due = QMLib::toInteger(store().text(kLastTreasureKey, "0")) <= now - kTreasureSpacing;
  if (!BridgeAd::isVideoReady() || !due) return VideoButton::Watermelons;

  store().setText(kLastTreasureKey, std::to_string(now));
  return VideoButton::Treasure;
}

SocialButton chooseSocialButton(bool newRecord) {
  if (gameData().isShowRate()) return SocialButton::Rate;
  if (newRecord) return SocialButton::Share;
  return social().isLoggedIn() ? SocialButton::Ranking : SocialButton::LogIn;
}

}  // namespace mv
