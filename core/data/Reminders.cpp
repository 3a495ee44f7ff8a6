// The part of GameDataManager that brings the player back: gifts, notifications and the prompt to rate.
#include "core/bridge/BridgeAd.h"
#include "core/config/Settings.h"
#include "core/data/GameDataManager.h"
#include "core/util/Numbers.h"
#include "core/util/QMLib.h"
#include "engine/base/Format.h"
#include "engine/store/Store.h"
#include "engine/time/WallClock.h"

namespace mv {
namespace {

constexpr int kMinute = 60;  // s
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kDailyReminderTime = 17 * kHour;  // after local midnight
constexpr int kOnlineGiftsPerDay = 3;

constexpr char kRatedVersionKey[] = "KEY_RATE";
constexpr char kGamesSincePromptKey[] = "KEY_RATE_GAME_NUM";
constexpr int kGamesBeforeRatePrompt = 30;

// Negative once the time has passed. The difference is taken in 64 bits and only then brought into
// the range of an int.
int secondsUntil(std::int64_t time) { return saturate(time - wallClock().now()); }

}  // namespace

int GameDataManager::getTodayLoginGift() const {
  const tagPlayerData& player = record_.player;
  return QMLib::InSameDay(player.lastLoginGiftTime, wallClock().now()) ? -1 : player.loginGiftDay;
}

std::string GameDataManager::getTodayOnlineGift() const {
  // The day's limit is checked before the time, so "-1" wins even when the next gift time has
  // passed.
  if (record_.player.onlineGiftsToday >= kOnlineGiftsPerDay) return "-1";
  const int wait = secondsUntil(record_.player.nextOnlineGiftTime);
  if (wait <= 0) return {};
  // A wait of 3725 s gives "01:02:05".
  return format("%02d:%02d:%02d", wait / kHour, wait % kHour / kMinute, wait % kMinute);
}

void GameDataManager::resetOnlineGiftsOnNewDay() {
  tagPlayerData& player = record_.player;
  const std::int64_t now = wallClock().now();
  if (now < player.nextOnlineGiftTime || QMLib::InSameDay(now, player.nextOnlineGiftTime)) return;
  // With now as the gift time the wait is 0, so the first gift of the day is ready at once. It
  // also makes later calls on this day return above, which keeps the count from being reset twice.
  player.nextOnlineGiftTime = saturate<std::uint32_t>(now);
  player.onlineGiftsToday = 0;
  keepOnDevice();
}

void GameDataManager::tryPushLocalMessage() const {
  BridgeAd::clearAllMessage();
  const int untilGift = secondsUntil(record_.player.nextOnlineGiftTime);
  // A gift that is ready already gets no message, nor does a day whose gifts are used up.
  if (record_.player.onlineGiftsToday < kOnlineGiftsPerDay && untilGift > 0) {
    BridgeAd::pushMessage(untilGift, getLocaleText(TextId::GiftNotification));
  }
  // At 16:00 this is 3600 and is used as it is. At 18:00 it is -3600, and the added day makes it
  // 82800, which is 23 hours ahead.
  const int untilToday = secondsUntil(QMLib::startOfDay(wallClock().now()) + kDailyReminderTime);
  BridgeAd::pushMessage(untilToday < 0 ? untilToday + kDay : untilToday,
                        getLocaleText(TextId::DailyNotification));
}

void GameDataManager::addRateNum(bool reset) {
  // The count stops at the largest int instead of wrapping to a negative number, which would
  // silence the prompt.
  store().setInteger(kGamesSincePromptKey,
                     reset ? 0 : saturatingSum(store().integer(kGamesSincePromptKey), 1));
}

bool GameDataManager::isShowRate() const {
  // Only the version that was rated is remembered, so after an update the prompt can come again.
  return store().text(kRatedVersionKey) != BridgeAd::getVersion() &&
         store().integer(kGamesSincePromptKey) >= kGamesBeforeRatePrompt;
}

void GameDataManager::rate() const {
  BridgeAd::gotoLink(localized(settings().storePage));
  // Stored as soon as the link has been opened, because nothing here learns whether a rating was
  // given.
  store().setText(kRatedVersionKey, BridgeAd::getVersion());
}

}  // namespace mv
