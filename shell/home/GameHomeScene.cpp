/*
 * Assembles the home screen on one layout and keeps it up to date. The constructor fills the
 * layout's parts, wires the buttons and may greet the player with the daily gift; after that a
 * timer calls onUpdate() every second to refresh the balance, the online gift and the small
 * buttons. Two events arrive from outside: a finished login, which changes the portrait and may
 * bring a reward, and the loaded hero, which is passed on to HomeHero. Buttons either switch the
 * scene or add a window on top of this one.
 */
#include "shell/home/GameHomeScene.h"

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "core/util/QMLib.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"
#include "shell/backdrop/SnowLayer.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/common/LayerMsg.h"
#include "shell/common/ScreenLayout.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/home/HomeHero.h"
#include "shell/home/HomeTags.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/settings/LayerSetting.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/LoginReward.h"
#include "shell/social/Portrait.h"
#include "shell/social/RankingPanel.h"
#include "shell/themes/ThemeMain.h"

namespace mv {
namespace {

using namespace home_tag;

constexpr char kChineseTitle[] = "image/universal/zhujiemian_17_cn.png";
constexpr char kLoggedOutPortrait[] = "zhujiemian/zhujiemian_12_touxiang.png";

// The finger must travel further than this: from x 300 to 285 is a swipe, to 290 is not, and a
// movement to the right gives a negative distance.
constexpr float kSwipeDistance = 10;  // px to the left
constexpr int kCaptionSize = 72;
constexpr int kBalanceSize = 36;
constexpr Color kBalanceInk{33, 33, 33};
constexpr Vec2 kPromotionShift{-183, 0};
constexpr float kPromotionScale = 0.9027778f;
constexpr float kPromotionSeconds = 3;
constexpr int kTopmostZ = 9999;

void goToSelection() { stage().showScene(SelectGameLayer::createScene(0), Transition::MoveInFromRight); }

void openSettings() {
  BridgeAd::sendEvent("SettingClicked");
  stage().showScene(LayerSetting::createScene());
}

}  // namespace

Scene* GameHomeScene::createScene() { return Scene::holding(make<GameHomeScene>()); }

// Members are initialised in the order of their declaration in the class, whatever the order here.
// layout_ must stay first, since the others look up their parts in it, and redPoints_ must stay
// ahead of smallButtons_, which is handed a reference to it.
GameHomeScene::GameHomeScene()
    : layout_(addChildAt(make<Layout>(layoutForScreen("zhujiemian/zhujiemian")), windowCentre())),
      hero_(layout_->addChildAt(make<HomeHero>(), layout_->part(kHeroPlace)->position())),
      balance_(placeLabel(layout_->part(kCounter), kBalance, "", kBalanceSize)),
      portraitWidth_(layout_->part(kFriends, kPortrait)->box().width),
      redPoints_(*layout_->part(kFirstSlot), *layout_->part(kThemes)),
      smallButtons_(*this, *layout_, redPoints_),
      onlineGift_(*this, *layout_, [this] { onUpdate(); }) {
  BridgeAd::hideAds();
  addQMHandler(events::kLoginOk, 1);
  addQMHandler(events::kHeroLoaded, 0);
  sounds().playMenuMusic();

  setUpDecoration();
  setUpSwipe();
  setUpButtons();
  showPortrait();
  greetFirstVisitOfDay();
  addChild(SnowLayer::createIfSnowing());

  social().fetchMails();
  every(1, "refresh", [this] { onUpdate(); });
  // The balance label was made with an empty text, so the first refresh is done by hand, ahead of
  // the timer.
  onUpdate();
}

void GameHomeScene::onQMEvent(const tagQMEvent& event) {
  // Two events are registered, so what passes this line is the login.
  if (event.name == events::kHeroLoaded) return hero_->showLargeHero();
  showPortrait();
  offerLoginReward();
}

void GameHomeScene::setUpDecoration() {
  layout_->loop(layout_->allFrames());
  layout_->part(kSpare)->setVisible(false);
  layout_->part<Text>(kVersion)->setText(BridgeAd::getVersion());
  // Other languages keep the title that the layout brings with it.
  if (gameData().isChinese()) layout_->part<Sprite>(kTitle)->setPicture(kChineseTitle);
  balance_->setColor(kBalanceInk);

  // There is nothing to promote, so the slot only shows its own picture for a moment.
  Node* promotion = layout_->part(kPromotion);
  promotion->shift(kPromotionShift);
  promotion->setScale(kPromotionScale);
  promotion->run(sequence(delay(kPromotionSeconds), hide()));
}

void GameHomeScene::setUpSwipe() {
  layout_->part<Widget>(kSwipeArea)->onTouch([](TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended || touch.start.x - touch.position.x <= kSwipeDistance) return;
    sounds().playEffect("music/Slide.mp3");
    goToSelection();
  });
}

void GameHomeScene::setUpButtons() {
  addMenuButton(kPlay, kPlayCaption, gameData().getLocaleText(TextId::Play), goToSelection);
  addMenuButton(kThemes, kThemesCaption, gameData().getLocaleText(TextId::Themes), [this] { openThemes(); });
  addMenuButton(kVip, kVipCaption, "VIP", [this] { openVipNotice(); });
  onPress(layout_->part<Button>(kFriends), [this] { openFriends(); });
  onPress(layout_->part<Button>(kSettings), openSettings);
}

// The caption goes inside its placeholder, so that the layout can scale it.
void GameHomeScene::addMenuButton(int tag, int captionTag, const std::string& caption,
                                  std::function<void()> pressed) {
  // The caption's placeholder is looked up inside the button by its own tag, so the two tags must
  // belong together, as kPlay and kPlayCaption do.
  onPress(layout_->part<Button>(tag), std::move(pressed));
  auto* place = layout_->part<BitmapText>(tag, captionTag);
  place->addChildAt(gameData().getLocaleLabel(caption, kCaptionSize), place->size().centre())
      ->shrinkToFit(place->room());
}

void GameHomeScene::greetFirstVisitOfDay() {
  const std::int64_t now = wallClock().now();
  // The stored time is that of the last greeting or claim. A second visit on the same day ends
  // here, even if the gift was left unclaimed.
  if (QMLib::InSameDay(gameData().player().lastHomeVisitTime, now)) return;
  addChild(make<LayerLogin>());
  // Noted when the window is shown, not when the gift is taken, and saved at once, so closing the
  // window does not bring it back today.
  gameData().player().lastHomeVisitTime = static_cast<int>(now);
  gameData().saveToServer();
}

void GameHomeScene::onUpdate() {
  // The balance is read afresh each time, so watermelons earned in a window above this screen
  // appear within about a second without any message from it.
  showBalance();
  onlineGift_.refresh();
  smallButtons_.checkSmallButton();
}

void GameHomeScene::showBalance() { balance_->setText(std::to_string(gameData().watermelons())); }

void GameHomeScene::showPortrait() {
  auto* portrait = layout_->part<Sprite>(kFriends, kPortrait);
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function. The width was measured in the constructor, before any portrait replaced the layout's
  // picture, so it stays the same from one portrait to the next.
  mv::showPortrait(*portrait,
                   social().isLoggedIn() ? FBManager::getPortrait(social().ownId()) : kLoggedOutPortrait,
                   portraitWidth_);
}

void GameHomeScene::openThemes() {
  redPoints_.themesOpened();
  stage().showScene(ThemeMain::createScene());
  BridgeAd::sendEvent("ThemeClicked");
}

void GameHomeScene::openVipNotice() {
  addChild(make<LayerMsg>(E_MsgBoxType::Ok, TextId::VipNotice));
  BridgeAd::sendEvent("VipClicked");
}

void GameHomeScene::openFriends() {
  if (social().isLoggedIn()) {
    // The ranking is laid out about its own position and so goes to the centre, while the login
    // window is added without one.
    addChildAt(make<FBBuddyLayer>(social().getFBBuddyData()), windowCentre());
  } else {
    addChild(make<FBLoginLayer>(), kTopmostZ);
  }
}

void GameHomeScene::offerLoginReward() {
  // Asked after every login event, so this check is what keeps the offer from appearing each time.
  if (!loginRewardIsDue()) return;
  addChild(make<LayerMsg>(E_MsgBoxType::Ok, TextId::FirstLoginReward, [this] { acceptLoginReward(); }),
           kTopmostZ);
}

void GameHomeScene::acceptLoginReward() {
  // When nothing is paid, the balance neither changes nor bounces.
  if (!payLoginReward()) return;
  showBalance();
  balance_->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
}

}  // namespace mv
