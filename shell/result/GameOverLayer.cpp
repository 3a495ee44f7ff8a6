/*
 * Builds the result screen in its constructor, then lets timers bring in the buttons, the hero
 * and, unless the run failed, the fireworks. Whether the score is a record is settled first,
 * because the social button, the mood and the fireworks depend on it. Presses come back from the
 * button bar as callbacks, while a finished video or a login arrives as an event.
 * `treasureVideoPending_` remembers which video button was pressed last and so decides what a
 * video event pays.
 */
#include "shell/result/GameOverLayer.h"

#include <algorithm>

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/social/FBManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/layout/Layout.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/BitmapText.h"
#include "shell/backdrop/CloudLayer.h"
#include "shell/backdrop/SnowLayer.h"
#include "shell/common/Labels.h"
#include "shell/common/LayerMsg.h"
#include "shell/common/ScreenLayout.h"
#include "shell/gifts/LayerVideo.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/play/CurrentGame.h"
#include "shell/result/GameOverSelectBtn.h"
#include "shell/result/ResultMood.h"
#include "shell/result/ResultOffers.h"
#include "shell/score_bar/ScorePopUp.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/LoginReward.h"
#include "shell/social/RankingPanel.h"

namespace mv {
namespace {

// `kVideoReward` is no part of the layout: it marks the reward window, so that payForVideo() can
// tell whether one is open.
enum Tag {
  kNamePlate = 101,
  kBestPlate = 103,
  kTotal = 300,
  kWatermelons = 301,
  kBest = 302,
  kScore = 303,
  kName = 330,
  kBestCaption = 331,
  kSky = 1000,
  kVideoReward = 6666,
  kBoard = 100000,
};
// These depths belong to different parents: the fireworks and the button bar hang from `root_`,
// the chest from the bar, the clouds from the sky part, and the message windows from the screen
// itself.
enum Depth { kFireworksZ = 10, kButtonBarZ = 100, kChestZ = 100, kWindowZ = 9999, kCloudsZ = 10000 };

constexpr Color kNameColor{232, 102, 1};
constexpr int kAdvertSpacing = 60;  // s
constexpr int kChestWatermelons = 80;
constexpr Vec2 kChestFromVideoButton{208, 0};
constexpr float kCounterRoom = 130;  // px of a counter beside its icon

// Large totals and balances are set smaller rather than run into the icon. (The score and the best take a
// bow by the timeline, which sets their scale.)
void showCount(BitmapText& counter, const std::string& text) {
  counter.setText(text);
  // A text 200 px wide is scaled to 130 / 200 = 0.65, and one of 130 px or less keeps 1. The check
  // avoids a division by zero when there is no width.
  if (counter.width() > 0) counter.setScale(std::min(1.f, kCounterRoom / counter.width()));
}

}  // namespace

GameOverLayer* GameOverLayer::createGameOverLayer(int score, GV_STATE state) {
  return make<GameOverLayer>(score, state);
}

GameOverLayer::GameOverLayer(int score, GV_STATE state) : score_(score), state_(state) {
  initWithGameOverLayer();
}

void GameOverLayer::initWithGameOverLayer() {
  BridgeAd::hideAds();
  gameData().addRateNum(false);
  reseed48FromClock();
  // Has to come before the button choice, the mood and the labels, which read the state or the
  // best score. A win and a fail can both become a record here.
  if (gameData().checkIsBestScore(score_)) state_ = GV_STATE::NewRecord;
  videoButton_ = chooseVideoButton();
  socialButton_ = chooseSocialButton(state_ == GV_STATE::NewRecord);

  listen({});  // nothing underneath can be touched
  addQMHandler(events::kVideoOver, 12);
  addQMHandler(events::kLoginOk, 1);
  // cleanup() unloads by the same `state_`, so the state must not change from here on, or the
  // wrong files would be released.
  moodOf(state_).load();
  addLayout();
  addChild(SnowLayer::createIfSnowing());

  // `buttonBar_` stays null until this has run, half a second in. Code that an event can reach
  // earlier has to allow for that.
  after(0.5f, "buttons", [this] { addButtonBar(); });
  after(0.8f, "hero", [this] { addHero(); });
  after(1.0f, "bow", [this] { root_->play("2"); });
  if (state_ != GV_STATE::Fail) after(1.2f, "fireworks", [this] { addFireworks(); });
  every(1, "tick", [this] { onTimer1s(); });
}

void GameOverLayer::cleanup() {
  QMEvent::cleanup();
  moodOf(state_).unload();
}

void GameOverLayer::addLayout() {
  root_ = addChildAt(make<Layout>(layoutForScreen(makeThemeFile("over"))), windowCentre());
  fillLabels();
  addSky();
  root_->play("1");
}

void GameOverLayer::fillLabels() {
  placeLabel(root_->part(kBoard, kNamePlate), kName, currentGameName(), 30)->setColor(kNameColor);
  placeLabel(root_->part(kBoard, kBestPlate), kBestCaption, TextId::ResultBest, 28);
  root_->part<BitmapText>(kBoard, kScore)->setText(scoreText(score_));
  root_->part<BitmapText>(kBoard, kBest)->setText(scoreText(gameData().getBestScore()));
  showCount(*root_->part<BitmapText>(kBoard, kTotal), std::to_string(gameData().getTotalScore()));
  // Kept as a member because the one-second tick and the login reward write to it again.
  watermelons_ = root_->part<BitmapText>(kBoard, kWatermelons);
  refreshWatermelons();
}

void GameOverLayer::addSky() {
  Node* sky = root_->part(kBoard, kSky);
  const float top = windowHeight();
  // With a window 960 high and a sky part 400 high, the layer sits at y = -0.55 * 960 = -528, and
  // its band runs from 960 - 200 - 50 = 710 to 960.
  sky->addChildAt(CloudLayer::create({.weather = false, .themeBackColour = false}), {0, -0.55f * top},
                  kCloudsZ)
      ->setCloudBand(static_cast<int>(top - sky->height() / 2 - 50), static_cast<int>(top));
}

void GameOverLayer::addHero() {
  const ResultMood& mood = moodOf(state_);
  sounds().playEffect(mood.firstSound);
  Skeleton* hero = root_->addChildAt(make<Skeleton>(mood.animation), {0, byScreen(37, 54, 28)});
  hero->play(0);
  // `mood` refers to an entry of a constant table that lives as long as the program, so the
  // callback can hold it by reference.
  hero->onComplete([this, hero, &mood](const std::string& movement) {
    // Only the end of the movement named "1" leads on. Other completions are ignored, so they
    // neither repeat the sound nor start play(1) again.
    if (movement != "1") return;
    // A win has no second sound, so the pointer may be null. For a player who is leaving, the
    // sound is dropped but the hero still moves on.
    if (mood.secondSound && !leaving_) sounds().playEffect(mood.secondSound);
    hero->play(1);
  });
}

void GameOverLayer::addFireworks() {
  for (const Vec2 position : {Vec2(-132, 132), Vec2(118, 132)})
    root_->addChildAt(make<Particles>("effect/universal_yanhuo.plist"), position, kFireworksZ)
        ->removeWhenFinished();
}

void GameOverLayer::addButtonBar() {
  buttonBar_ = root_->addChild(make<GameOverSelectBtn>(videoButton_, socialButton_, *this), kButtonBarZ);
  buttonBar_->onVideo([this] { runVideoButton(); });
  buttonBar_->onSocial([this] { runSocialButton(); });
}

void GameOverLayer::onTimer1s() {
  refreshWatermelons();
  // std::exchange() answers the old value: false on the first tick, which brings the prompt or the
  // advert, and true afterwards, when a tick only refreshes the balance.
  if (!std::exchange(firstTickDone_, true)) showRatePromptOrAdvert();
}

void GameOverLayer::showRatePromptOrAdvert() {
  // One screen brings either the rating prompt or the advert request, not both.
  if (!gameData().isShowRate())
    return BridgeAd::showInterstritial(currentGame().interstitialId, kAdvertSpacing);

  gameData().addRateNum(true);
  addChild(make<LayerMsg>(E_MsgBoxType::OkAndCancel, LayerMsg::kRatePrompt, [this] { btnRateCallBack(); }),
           kWindowZ);
}

void GameOverLayer::refreshWatermelons() {
  showCount(*watermelons_, std::to_string(gameData().watermelons()));
}

void GameOverLayer::onQMEvent(const tagQMEvent& event) {
  if (event.name == events::kVideoOver) payForVideo();
  if (event.name == events::kLoginOk) loggedIn();
}

void GameOverLayer::runVideoButton() {
  videoButton_ == VideoButton::Treasure ? vedioTreasureCallBack() : vedioCustomCallBack();
}

void GameOverLayer::vedioTreasureCallBack() {
  treasureVideoPending_ = true;
  if (BridgeAd::isVideoReady()) BridgeAd::showVideo();
}

void GameOverLayer::vedioCustomCallBack() {
  treasureVideoPending_ = false;
  if (BridgeAd::isVideoReady()) return BridgeAd::showVideo();
  addChild(LayerMsg::create(E_MsgBoxType::Ok, TextId::NoVideo));
}

void GameOverLayer::payForVideo() {
  // This flag is set only by a press on the button bar, so the bar exists by the time
  // addTreasureChest() uses it.
  if (treasureVideoPending_) return addTreasureChest();
  // An open reward window pays further videos by itself.
  if (!child(kVideoReward)) addChild(LayerVideo::create(nullptr, true), kWindowZ, kVideoReward);
}

void GameOverLayer::addTreasureChest() {
  buttonBar_->stopLightAction();
  // The chest becomes a child of the bar and is placed relative to the video button: a button at
  // (-100, 50) puts it at (108, 50).
  const Vec2 position = buttonBar_->videoButtonPosition() + kChestFromVideoButton;
  auto* chest = make<TreasureChestLayer>(kChestWatermelons, position, TreasureChestLayer::Kind::Plain);
  chest->setEarned();
  buttonBar_->addChild(chest, kChestZ)->setGameOverFunc([this] { TreasureCallBack(); });
}

void GameOverLayer::TreasureCallBack() {
  // The bar only changes what is drawn. runVideoButton() goes by this field, so without the change
  // a press on the new button would still ask for a chest.
  videoButton_ = VideoButton::Watermelons;
  buttonBar_->refreshCustomVedio();
}

void GameOverLayer::runSocialButton() {
  switch (socialButton_) {
    case SocialButton::Rate: return btnRateCallBack();
    case SocialButton::Share: return btnShareCallBack();
    case SocialButton::Ranking: return btnFaceBookRankCallBack();
    case SocialButton::LogIn: return btnFaceBookLoginCallBack();
  }
}

void GameOverLayer::btnRateCallBack() { gameData().rate(); }

void GameOverLayer::btnShareCallBack() {
  gameData().share(this, currentGameName(), scoreText(score_), false);
}

void GameOverLayer::btnFaceBookRankCallBack() {
  addChildAt(make<FBRankLayer>(social().getFBRankData(gameData().gameKey())), windowCentre());
}

void GameOverLayer::btnFaceBookLoginCallBack() { addChild(make<FBLoginLayer>(), kWindowZ); }

void GameOverLayer::loggedIn() {
  // A login may arrive before there is a bar. Storing the kind first covers that case, since
  // addButtonBar() passes this field to the new bar.
  socialButton_ = SocialButton::Ranking;
  if (buttonBar_) buttonBar_->fbLogonToFriends();
  if (!loginRewardIsDue()) return;
  addChild(make<LayerMsg>(E_MsgBoxType::Ok, TextId::FirstLoginReward, [this] { payForFirstLogin(); }),
           kWindowZ);
}

void GameOverLayer::payForFirstLogin() {
  // If nothing was paid, the figure neither changes nor bounces.
  if (!payLoginReward()) return;
  refreshWatermelons();
  // The refresh after the bounce sets the text and, for a wide balance, its reduced scale once
  // more.
  watermelons_->run(sequence(bounce(), call([this] { refreshWatermelons(); })));
}

}  // namespace mv
