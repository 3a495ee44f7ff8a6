/*
 * Builds the game selection and decides where a tap or a swipe leads. The constructor lays out the
 * theme, then adds the pages, the hero, the top bar and the weather; the top bar and the weather
 * look up their parts in the layout, so it has to exist first. Later work arrives through
 * callbacks: a finished page turn goes to selectedItemEvent, a tapped icon to onButtonClicked and
 * an unlocked game to onQMEvent. The unlock window and the curtain share one tag, which is how a
 * second tap finds out that one of them is open.
 */
#include "shell/selection/SelectGameLayer.h"

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/util/QMLib.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/store/Store.h"
#include "shell/backdrop/CloudLayer.h"
#include "shell/backdrop/SnowLayer.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/common/ScreenLayout.h"
#include "shell/home/GameHomeScene.h"
#include "shell/selection/GamePages.h"
#include "shell/selection/LayerUnlock.h"
#include "shell/selection/PageDots.h"
#include "shell/selection/StartCurtain.h"

namespace mv {
namespace {

constexpr int kSkyTag = 200;
constexpr int kBackTag = 400;
constexpr int kCounterTag = 500;
constexpr int kBalancePlaceTag = 501;
constexpr int kBalanceTag = 666;
constexpr int kModalTag = 1;  // the unlock window or the curtain

constexpr int kDotsZ = 20;
constexpr int kPagesZ = 101;
constexpr int kUnlockZ = 102;
constexpr int kCurtainZ = 1000;
constexpr int kGuideZ = 9999;

constexpr char kSwipeLearntKey[] = "GuideFingerState";
constexpr float kGuideDrop = 50;          // px below the centre
constexpr float kDragHomeDistance = 200;  // px to the right
constexpr float kDotsHeightShare = 0.026f;
constexpr int kCloudBandHeight = 170;  // px
constexpr int kBalanceSize = 32;
constexpr float kHeroScale = 0.7f;
constexpr int kHeroMovements = 4;

void goHome() { stage().showScene(GameHomeScene::createScene(), Transition::MoveInFromLeft); }

}  // namespace

Scene* SelectGameLayer::createScene(int page) {
  BridgeAd::closeMultipleTouch();
  return Scene::holding(make<SelectGameLayer>(page));
}

SelectGameLayer::SelectGameLayer(int page) {
  addQMHandler(events::kGameUnlocked, 1);
  sounds().playMenuMusic();
  BridgeAd::hideAds();

  layout_ = addChildAt(make<Layout>(layoutForScreen(makeThemeFile("start"))), windowCentre());
  addPages(page);
  randPlayerAni();
  setUpTopBar();
  addWeather();
  if (!store().boolean(kSwipeLearntKey)) addSwipeGuide();

  // By then the scene before is gone, and its pictures can go too.
  after(1, "purge", [] {
    gameData().clearCache();
    audio().unloadIdleEffects();
  });
  // Asks again every second, so a change of balance that raises no event here still shows soon
  // after.
  every(1, "balance", [this] { showBalance(); });
}

// The event's text is the key of the unlocked game. If the pages have no icon for it, only the
// animation is left out.
void SelectGameLayer::onQMEvent(const tagQMEvent& event) {
  sounds().playEffect("music/Unlock.mp3");
  if (GameIcon* icon = pages_->icon(event.text)) icon->playUnlock();
  showBalance();
}

void SelectGameLayer::addPages(int page) {
  pages_ =
      addChild(make<GamePages>(config().games(), [this](GameIcon& icon) { onButtonClicked(icon); }), kPagesZ);
  // The jump comes before the callback is set, so it cannot lead to selectedItemEvent while dots_
  // is still null.
  pages_->jumpToPage(page);
  pages_->onTurned([this] { selectedItemEvent(); });
  // Read back from the pages and not taken from `page`, so the marker stands on the page that is
  // really in view.
  currentPage_ = pages_->currentPage();
  dots_ = addChildAt(make<PageDots>(pages_->pageCount(), currentPage_),
                     {windowWidth() / 2, windowHeight() * kDotsHeightShare}, kDotsZ);
}

// Each movement is named after the index of the next.
void SelectGameLayer::randPlayerAni() {
  const Vec2 place = byScreen(Vec2(464, 750), Vec2(462, 866), Vec2(530, 802));
  Skeleton* hero = addChildAt(make<Skeleton>("zhujue_daiji"), place);
  hero->setScale(kHeroScale);
  // The remainder closes the circle: a name of "4" gives 4 % 4 = 0, the first movement again.
  hero->onComplete([hero](const std::string& name) { hero->play(QMLib::toInteger(name) % kHeroMovements); });
  hero->play(0);
}

void SelectGameLayer::setUpTopBar() {
  onPress(layout_->part<Button>(kBackTag), goHome);
  balance_ = placeLabel(layout_->part(kCounterTag), kBalancePlaceTag, "", kBalanceSize);
  balance_->setTag(kBalanceTag);
  showBalance();
}

void SelectGameLayer::addWeather() {
  // Snow takes the place of the clouds; the sky is built only when there is no snow layer to add.
  if (addChild(SnowLayer::createIfSnowing())) return;
  CloudLayer* sky = CloudLayer::create(
      {.sunOrMoon = false, .weather = false, .themeBackColour = false, .cloudScale = 0.5f});
  const int top = static_cast<int>(windowHeight());
  // The band is the top 170 px: in a window 1000 high the clouds keep between 830 and 1000.
  sky->setCloudBand(top - kCloudBandHeight, top);
  layout_->part(kSkyTag)->addChild(sky);
}

void SelectGameLayer::addSwipeGuide() {
  skeletons().add("effect/yindao_shouzhi_hua/yindao_shouzhi_hua.ExportJson");
  auto* guide = make<Skeleton>("yindao_shouzhi_hua");
  guide->play(0);
  swipeGuide_ = addChildAt(guide, {windowWidth(), windowHeight() / 2 - kGuideDrop}, kGuideZ);
}

void SelectGameLayer::showBalance() { balance_->setText(std::to_string(gameData().watermelons())); }

void SelectGameLayer::selectedItemEvent() {
  sounds().playEffect("music/Slide.mp3");
  const int previousPage = std::exchange(currentPage_, pages_->currentPage());
  const Touch& drag = pages_->lastTouch();
  // Only a drag that began and ended on the first page leads home, and it must reach 200 px to the
  // right: from x = 100 to 300 does, to 299 does not. A turn from page 1 back to page 0 fails the
  // test on previousPage.
  if (previousPage == 0 && currentPage_ == 0 && drag.position.x - drag.start.x >= kDragHomeDistance) {
    return goHome();
  }

  dots_->markPage(currentPage_);
  // Arriving on the second page proves that the swipe is learnt. The stored flag keeps later
  // screens from adding the guide, and the pointer is cleared in the same step, so another visit
  // to this page does not touch a removed node.
  if (swipeGuide_ && currentPage_ == 1) {
    std::exchange(swipeGuide_, nullptr)->removeFromParent();
    store().setBoolean(kSwipeLearntKey, true);
  }
}

void SelectGameLayer::onButtonClicked(GameIcon& icon) {
  // A second finger may have been down on another icon since before the first was answered.
  if (icon.key() == kComingSoonKey || child(kModalTag)) return;
  if (gameData().isGameLocked(icon.key())) {
    // The window becomes a child of this layer, so the icon's place is converted to the layer's
    // coordinates.
    addChild(make<LayerUnlock>(icon.key(), worldToLocal(icon.worldPosition())), kUnlockZ, kModalTag);
  } else {
    // The key is fixed at the tap, but the page is asked for only when the curtain calls. The
    // result tells the curtain whether a game started.
    const auto start = [this, key = icon.key()] {
      return gameData().changeScene(key, pages_->currentPage());
    };
    addChild(make<StartCurtain>(start), kCurtainZ, kModalTag);
  }
}

}  // namespace mv
