/*
 * Offers a continue for a price or a video while a countdown runs. Paying and a finished video go
 * through revive(), giving up and running out do not, yet all of them end in onAnimationEndRet(),
 * which picks the callback by revived_ and removes the layer. While a video is awaited the
 * countdown stands still, and the video events set it going again.
 */
#include "shell/play/ResurrectionLayer.h"

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/nodes/Progress.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "shell/common/Labels.h"
#include "shell/common/LayerMsg.h"

namespace mv {
namespace {

enum Tag {
  kHeader = 100,
  kGiveUp = 184,
  kPay = 200,
  kVideo = 201,
  kTitle = 301,
  kSecondsPlace = 463,
  kPriceText = 604,
  kSeconds = 666,
  kVideoCaption = 1189,
};

// A player who was tapping as the run ended must not dismiss the offer unseen.
constexpr float kCoverLockSeconds = 1;
constexpr float kCoverScale = 1.2f;  // the game's layer may still be shaking
constexpr Color kSecondsColor{11, 32, 81};

}  // namespace

void ResurrectionLayer::initScenario() {
  addQMHandler(events::kVideoOver, 4);
  addQMHandler(events::kVideoCancel, 0);
  Panel* cover = addCover([this] {
    // The difference is the time that has counted down so far. The give-up button has no such
    // lock.
    if (kSecondsToDecide - countdown_ > kCoverLockSeconds) giveUp();
  });
  // Anchored at its centre, the cover grows equally on every side when scaled.
  cover->setAnchor({0.5f, 0.5f});
  cover->setPosition(windowCentre());
  cover->setScale(kCoverScale);
  addPanel("theme/fuhuo/fuhuo.csb");
  placeLabel(panel()->part(kHeader), kTitle, TextId::ContinueTitle, 50);
  addButtons();
  addCountdown();
  popIn();
}

void ResurrectionLayer::addButtons() {
  button(kPay, [this] { pay(); });
  panel()->part<Text>(kPay, kPriceText)->setText(std::to_string(kPrice));
  placeLabel(button(kVideo, [this] { watchVideo(); }), kVideoCaption, TextId::ContinueByVideo, 32);
  // Sets the first picture and also videoReady_, with which update() compares later.
  showVideoReady(BridgeAd::isVideoReady());
  panel()->part<Button>(kGiveUp)->onClick([this] { giveUp(); });
}

void ResurrectionLayer::addCountdown() {
  seconds_ = placeLabel(panel(), kSecondsPlace, "5", 90);
  seconds_->setColor(kSecondsColor);
  seconds_->setTag(kSeconds);
  ring_ = panel()->addChildAt(make<RadialProgress>("image/universal/universal_jindutiao.png"),
                              seconds_->position());
  ring_->setReversed(true);
  ring_->setPercent(100);
  startUpdates();
}

void ResurrectionLayer::update(float dt) {
  // Time spent on the video does not count against the player.
  if (waitingForVideo_) return;
  countdown_ -= dt;
  // Running out goes straight to the end, without close() and its animation.
  if (countdown_ < 0) return onAnimationEndRet();

  // The fraction is cut off, so 4.9 shows as 4 and the last second as 0.
  seconds_->setText(std::to_string(static_cast<int>(countdown_)));
  ring_->setPercent(countdown_ / kSecondsToDecide * 100);
  // A video may become ready or lapse while the offer is open, so this is polled; pictures change
  // only when the answer does.
  if (BridgeAd::isVideoReady() != videoReady_) showVideoReady(!videoReady_);
}

void ResurrectionLayer::showVideoReady(bool ready) {
  videoReady_ = ready;
  panel()->part<Button>(kVideo)->setPictures(ready ? "theme/image/jiesuo_02.png"
                                                   : "theme/image/jiesuo_02hui.png");
  // The panel moves only while a video can be had, and otherwise rests on its first frame.
  ready ? panel()->loop(panel()->allFrames()) : panel()->hold(0);
}

void ResurrectionLayer::pay() {
  // If the player cannot pay, a message opens on top and the offer remains, with its countdown
  // still running.
  if (gameData().spendWatermelons(kPrice)) return revive("CoinRevive");
  addChild(make<LayerMsg>());
}

void ResurrectionLayer::watchVideo() {
  // Asked afresh, because the picture is only as recent as the last update.
  if (!BridgeAd::isVideoReady()) return;
  // Set before the call, so that an event arriving during it is not overwritten.
  waitingForVideo_ = true;
  BridgeAd::showVideo();
}

void ResurrectionLayer::onQMEvent(const tagQMEvent& event) {
  // A cancelled video also lands here: the countdown goes on from where it stopped and the offer
  // stays open.
  waitingForVideo_ = false;
  if (event.name != events::kVideoOver || decided()) return;
  // Keeps the countdown from ending the layer while the window closes.
  stopUpdates();
  revive("VideoRevive");
}

void ResurrectionLayer::giveUp() {
  close([this] { onAnimationEndRet(); });
}

void ResurrectionLayer::revive(const char* analyticsEvent) {
  // Must be set before close(), whose callback reads it to choose the ending.
  revived_ = true;
  BridgeAd::sendEvent(analyticsEvent);
  close([this] { onAnimationEndRet(); });
}

void ResurrectionLayer::onAnimationEndRet() {
  if (revived_) sounds().universalRelive();
  if (const Callback& callback = revived_ ? resurrection_ : gameOver_) callback();
  // Comes last, because the callback just run is a member of this layer.
  removeFromParent();
}

}  // namespace mv
