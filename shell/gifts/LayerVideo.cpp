/*
 * Offers videos and pays 30 watermelons for each one that ends. The payment arrives in one of two
 * ways: through `showReward` when the window is opened after a video, or through the kVideoOver
 * event while it is open. Either way the player's data is credited first, and createFruit() then
 * lets the coins bring the label up to date.
 */
#include "shell/gifts/LayerVideo.h"

#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/gifts/CoinShower.h"

namespace mv {
namespace {

enum Tag {
  kClose = 200,
  kWatch = 201,
  kTitle = 300,
  kBalance = 301,
  kBody = 302,
  kAmount = 303,
  kWatchCaption = 304,
};

constexpr int kWatermelonsPerVideo = 30;
constexpr int kVideoOverPriority = 3;

}  // namespace

LayerVideo::LayerVideo(Callback closed, bool showReward) {
  addQMHandler(events::kVideoOver, kVideoOverPriority);
  const Callback leave = [this, closed = std::move(closed)] { close(closed); };
  addCover(leave);
  addPanel("theme/dismonds/dismonds.csb")->loop("wait");
  button(kClose, leave);
  addWatchButton();
  // The texts come before the payment, so that the label starts from the old balance: 100 is
  // shown, and ten coins of 3 count it up to 130. The other order would show the gift twice.
  showTexts();
  if (showReward) gameData().addWatermelons(kWatermelonsPerVideo);
  popIn(showReward ? [this] { createFruit(); } : Callback());
}

void LayerVideo::addWatchButton() {
  watch_ = button(kWatch, [] {
    // The picture is refreshed once a second and can lag behind, so readiness is asked again at
    // the press.
    if (BridgeAd::isVideoReady()) BridgeAd::showVideo();
  });
  placeLabel(watch_, kWatchCaption, TextId::WatchVideo, 40);
  // Sets the right picture at once, without waiting for the timer.
  checkVideo();
  every(1, "checkVideo", [this](float) { checkVideo(); });
}

void LayerVideo::showTexts() {
  placeLabel(panel(), kTitle, TextId::VideoTitle, 50);
  placeLabel(panel(), kAmount, format("X%d", kWatermelonsPerVideo), 48)->setColor(kBodyInk);

  Text* body = panel()->part<Text>(kBody);
  body->setColor(kBodyInk);
  body->setText(gameData().textReplace(TextId::VideoBody, "<para1>", std::to_string(kWatermelonsPerVideo)));

  balance_ = panel()->part<Text>(kBalance);
  balance_->setColor(kBodyInk);
  balance_->setText(std::to_string(gameData().watermelons()));
}

void LayerVideo::checkVideo() {
  watch_->setPictures(BridgeAd::isVideoReady() ? "theme/dismonds/dismonds_03.png"
                                               : "theme/dismonds/dismonds_03hui.png");
}

void LayerVideo::onQMEvent(const tagQMEvent& event) {
  if (event.name != events::kVideoOver) return;
  // The label is left alone here, because the coins add this amount to it as they land.
  gameData().addWatermelons(kWatermelonsPerVideo);
  createFruit();
}

void LayerVideo::createFruit() {
  showerCoins(*panel(), kWatermelonsPerVideo, *panel()->part(kTitle), *balance_);
}

}  // namespace mv
