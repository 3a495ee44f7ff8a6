/*
 * Offers a locked game for a video or for watermelons, in a panel that flies out of the game's
 * icon and back into it. All ways out go through `pushback`, where the first decision counts and
 * later ones are ignored. The unlocking itself has its own guard in `unlockGame`, because a
 * finished video may still have to pay after the window has been dismissed.
 */
#include "shell/selection/LayerUnlock.h"

#include "core/bridge/BridgeAd.h"
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "shell/common/Labels.h"
#include "shell/common/LayerMsg.h"

namespace mv {
namespace {

constexpr int kTitleTag = 100;
constexpr int kTitleLabelTag = 300;
constexpr int kVideoTag = 200;
constexpr int kVideoLabelTag = 301;
constexpr int kPayTag = 201;
constexpr int kPriceTag = 614;
constexpr int kCloseTag = 202;

constexpr int kTitleSize = 48;
constexpr int kVideoLabelSize = 40;
constexpr int kUsualPrice = 300;  // watermelons
constexpr float kFlightSeconds = 0.15f;

Action flyTo(Vec2 position, float scale) {
  return together(moveTo(kFlightSeconds, position), scaleTo(kFlightSeconds, scale));
}

}  // namespace

LayerUnlock::LayerUnlock(std::string gameKey, Vec2 iconPosition)
    : gameKey_(std::move(gameKey)), iconPosition_(iconPosition) {
  addQMHandler(events::kVideoOver, 2);
  addCover([this] {
    // Taps on the cover count only once the panel has arrived, 0.25 s after opening.
    if (popped_) pushback(false);
  });
  setUpPanel();
  popup();
  // The button has to look right at once, without waiting for the timer.
  checkVideo();
  every(1, "video", [this] { checkVideo(); });
}

// The touch that ends a video may reach the cover just before the news does. The video still pays.
void LayerUnlock::onQMEvent(const tagQMEvent& /*videoOver*/) {
  // This cannot be left to `pushback`, which returns early if the cover was touched first. If it
  // was not, the second unlocking below has no effect.
  if (videoStarted_) unlockGame();
  pushback(true);
}

void LayerUnlock::setUpPanel() {
  addPanel("theme/jiesuo/jiesuo.csb");
  placeLabel(panel()->part(kTitleTag), kTitleLabelTag, TextId::UnlockTitle, kTitleSize);
  Button* video = button(kVideoTag, [this] { watchVideo(); });
  placeLabel(video, kVideoLabelTag, TextId::WatchVideo, kVideoLabelSize);
  part<Text>(button(kPayTag, [this] { pay(); }), kPriceTag)->setText(std::to_string(price()));
  button(kCloseTag, [this] { pushback(false); });
}

void LayerUnlock::popup() {
  panel()->setScale(0.1f);
  panel()->setPosition(iconPosition_);
  panel()->run(sequence(flyTo(windowCentre(), 1.2f), scaleTo(0.1f, 1), call([this] { popped_ = true; })));
}

void LayerUnlock::pushback(bool unlock) {
  if (decided()) return;
  decide();
  if (unlock) unlockGame();
  // An opening flight still under way would pull against the one back to the icon.
  panel()->stopAllActions();
  panel()->run(sequence(flyTo(iconPosition_, 0), call([this] { removeFromParent(); })));
}

void LayerUnlock::unlockGame() {
  if (std::exchange(unlocked_, true)) return;
  // The data changes before the event goes out, so whoever hears it finds the game unlocked.
  gameData().unlockGame(gameKey_);
  eventHub().dispatchQMEvent(events::kGameUnlocked, gameKey_);
}

void LayerUnlock::checkVideo() {
  const bool ready = BridgeAd::isVideoReady();
  panel()->part<Button>(kVideoTag)->setPictures(ready ? "theme/image/jiesuo_02.png"
                                                      : "theme/image/jiesuo_02hui.png");
  // Without a video the panel rests on its first frame, under the grey button.
  if (!ready) return panel()->hold(0);
  // Checked every second, so a loop that already plays must not be started over.
  if (!panel()->playing()) panel()->loop(panel()->allFrames());
}

void LayerUnlock::watchVideo() {
  // The button's picture can be up to a second old, so readiness is asked again.
  if (!BridgeAd::isVideoReady()) return;
  videoStarted_ = true;
  BridgeAd::showVideo();
  BridgeAd::sendEvent("VideoUnlockGame");
}

void LayerUnlock::pay() {
  if (!gameData().spendWatermelons(price())) {
    // If the watermelons could not be spent, a message opens and the panel stays, with the video
    // still on offer.
    addChild(make<LayerMsg>());
    return;
  }
  pushback(true);
  BridgeAd::sendEvent("CoinUnlockGame");
}

int LayerUnlock::price() const {
  const tagDataGameMode* game = config().getGameModeDataByKey(gameKey_);
  // A key without a configuration record costs the usual 300.
  return game ? game->unlockCost : kUsualPrice;
}

}  // namespace mv
