/*
 * Drives the gift box from one string in the game data: empty when a gift is ready, "-1" when none
 * is left, and otherwise the countdown to show. refresh() turns that string into what is visible,
 * and a press opens a chest while it is empty. The chest gets two callbacks: one moves the player
 * on to the next gift, the other reports the payment to the screen.
 */
#include "shell/home/OnlineGiftButton.h"

#include <array>

#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/HomeTags.h"

namespace mv {
namespace {

using namespace home_tag;

// Indexed by the gifts already taken today: the first, at count 0, gives 50 and the third, at
// count 2, gives 200.
constexpr std::array kGiftWatermelons{50, 100, 200};
// One entry fewer than the gifts, since nothing follows the third: at count 2 entryFor gives 0 and
// no new time is set.
constexpr std::array kWaitAfterGiftSeconds{1800, 7200};
constexpr char kNoneLeft[] = "-1";

constexpr Frames kBoxStill{0, 1};
constexpr Frames kBoxJumping{2, 90};
constexpr int kReadyTextSize = 24;
constexpr float kReadyTextWidth = 116;  // px

// 0 for a gift that the table does not have.
int entryFor(const auto& table, int gift) { return gift >= 0 && gift < std::ssize(table) ? table[gift] : 0; }

void takeGift(tagPlayerData& player) {
  // The wait is looked up before the count rises, so the first gift sets 1800 seconds and the
  // second 7200.
  if (const int wait = entryFor(kWaitAfterGiftSeconds, player.onlineGiftsToday)) {
    player.nextOnlineGiftTime = wallClock().now() + wait;
  }
  ++player.onlineGiftsToday;
}

}  // namespace

OnlineGiftButton::OnlineGiftButton(Node& screen, Layout& layout, std::function<void()> paid)
    : screen_(screen), layout_(layout), paid_(std::move(paid)) {
  Button* button = onPress(layout.part<Button>(kGiftGroup, kGiftButton), [this] { openChest(); });
  box_ = button->addChildAt(make<Layout>("zhujiemian/libao.csb"), {button->width() / 2, 0});
  box_->play(kBoxStill);

  Node* place = layout.part(kGiftReadyText);
  place->addChildAt(gameData().getLocaleLabel(TextId::GiftReady, kReadyTextSize), place->size().centre())
      ->shrinkToFit(kReadyTextWidth);
}

void OnlineGiftButton::refresh() {
  const std::string state = gameData().getTodayOnlineGift();
  const bool ready = state.empty();
  const bool waiting = !ready && state != kNoneLeft;

  // With "-1" both flags are false and the whole group disappears.
  layout_.part(kGiftGroup)->setVisible(ready || waiting);
  for (const int tag : {kGiftReadyMark, kGiftReadyText}) layout_.part(tag)->setVisible(ready);
  for (const int tag : {kCountdownMark, kCountdown}) layout_.part(tag)->setVisible(waiting);
  if (waiting) layout_.part<Text>(kCountdown)->setText(state);

  // The animation changes only when readiness does, so repeated calls leave a jumping box
  // undisturbed.
  if (std::exchange(boxJumps_, ready) == ready) return;
  ready ? box_->loop(kBoxJumping) : box_->play(kBoxStill);
}

void OnlineGiftButton::openChest() {
  if (!gameData().getTodayOnlineGift().empty()) return;
  BridgeAd::sendEvent("OnlineGiftClicked");
  // Read before the chest opens, while the count still stands for this gift; takeGift raises it
  // later.
  const int amount = entryFor(kGiftWatermelons, gameData().player().onlineGiftsToday);
  const Vec2 counter = layout_.part(kCounter)->position();
  auto* chest = make<TreasureChestLayer>(amount, counter, TreasureChestLayer::Kind::WithCounter);
  chest->setPaidWith([] { takeGift(gameData().player()); });
  chest->setGameOverFunc([this] { TreasureCallBack(); });
  screen_.addChildAt(chest, windowCentre());
}

// The gift is marked taken in the same save that pays it, when the chest opens.
void OnlineGiftButton::TreasureCallBack() {
  gameData().tryPushLocalMessage();
  paid_();
}

}  // namespace mv
