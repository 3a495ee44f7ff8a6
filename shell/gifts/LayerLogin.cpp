/*
 * Shows today's and tomorrow's gift and pays today's on request. A claim passes from claim() to
 * createFruit(), which holds the amount in owed_ while the coins fly, and then to credit(), which
 * moves it into the player's data before the window closes. cleanup() calls credit() too, so a
 * window that is torn down in mid-flight still pays.
 */
#include "shell/gifts/LayerLogin.h"

#include "core/data/GameDataManager.h"
#include "core/util/Numbers.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/gifts/CoinShower.h"

namespace mv {
namespace {

enum Tag {
  kTitle = 107,
  kToday = 115,
  kClose = 200,
  kClaim = 201,
  kBalancePlace = 300,
  kAmount = 301,
  kTomorrow = 302,
  kBalance = 666,
};

constexpr int kCycleDays = 7;
constexpr int kGiftWatermelons[kCycleDays] = {100, 150, 200, 250, 300, 350, 400};
constexpr int kAlreadyClaimed = -1;

// A negative day, such as kAlreadyClaimed, counts as day 0, which keeps the index in range. Later
// days wrap: day 7 gives 100 again.
int giftOn(int day) { return kGiftWatermelons[std::max(day, 0) % kCycleDays]; }

}  // namespace

LayerLogin::LayerLogin() {
  addCover([this] { close(); });
  addPanel("theme/login/login.csb")->loop("wait");
  button(kClose, [this] { close(); });
  addCaption(button(kClaim, [this] { claim(); }), TextId::Claim, 40, {0, 3});
  placeLabel(panel(), kTitle, TextId::DailyGiftTitle, 48);
  placeLabel(panel(), kToday, TextId::TodaysGift, 48)->setColor(kBodyInk);
  showAmounts();
  panel()->setOpacity(0);
  popIn();
}

void LayerLogin::showAmounts() {
  balance_ = placeLabel(panel(), kBalancePlace, std::to_string(gameData().watermelons()), 36);
  balance_->setColor(kBodyInk);
  balance_->setTag(kBalance);

  const int day = gameData().getTodayLoginGift();
  placeLabel(panel(), kAmount, format("X%d", giftOn(day)), 48);
  // On day 6, the last of the cycle, 6 % 7 + 1 is 7, which giftOn() wraps to the first gift: 100
  // follows 400.
  panel()->part<Text>(kTomorrow)->setText(gameData().getLocaleText(TextId::TomorrowBeforeAmount) +
                                          format(" %d ", giftOn(day % kCycleDays + 1)) +
                                          gameData().getLocaleText(TextId::TomorrowAfterAmount));
}

void LayerLogin::claim() {
  if (gameData().getTodayLoginGift() == kAlreadyClaimed) return close();
  decide();
  // A second press during the shower would start another one.
  panel()->part<Button>(kClaim)->setTouchEnabled(false);
  createFruit();
}

void LayerLogin::createFruit() {
  owed_ = giftOn(gameData().getTodayLoginGift());
  panel()->play("open");
  showerCoins(*panel(), owed_, *panel()->part(kBalancePlace), *balance_);
  run(sequence(delay(kCoinShowerSeconds), call([this] {
                 credit();
                 close();
               })));
}

// The gift and the note that it was taken are saved together.
void LayerLogin::credit() {
  // Both the end of the shower and cleanup() come here. The first call empties owed_, so the
  // second pays nothing.
  if (owed_ == 0) return;
  tagPlayerData& player = gameData().player();
  player.lastLoginGiftTime = saturate<std::uint32_t>(wallClock().now());
  // Counts as today's visit too, so that the home screen does not open this window again on the
  // same day.
  player.lastHomeVisitTime = saturate<int>(wallClock().now());
  player.loginGiftDay = saturatingSum(player.loginGiftDay, 1);
  gameData().addWatermelons(std::exchange(owed_, 0));
}

void LayerLogin::cleanup() {
  credit();
  ModalWindow::cleanup();
}

}  // namespace mv
