/*
 * Runs the theme chooser: it shows the name and the offer of the centred theme, and turns a press
 * of the one button into applying, buying or unlocking it. The strip, its cards and the video hub
 * report through events, and each of them leads to the same refresh, which reads the centred theme
 * and its ownership afresh. A successful payment goes through unlock, where the card plays its
 * animation and reports back by event, so that the button then shows the theme as owned.
 */
#include "shell/themes/ThemeMain.h"

#include "core/bridge/BridgeAd.h"
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/common/LayerMsg.h"
#include "shell/common/ScreenLayout.h"
#include "shell/play/Destinations.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/themes/ThemePic.h"
#include "shell/themes/ThemeTable.h"

namespace mv {
namespace {

enum Tag : int {
  kBackdrop = 100,
  kTitle = 101,
  kBack = 200,
  kAction = 201,
  kCounter = 400,
  kBalance = 402,
  kName = 403,
  kNameLabel = 666,
};
enum Depth : int { kBackdropZ, kStripZ, kControlsZ, kMessageZ };

constexpr char kUnlockEffect[] = "effect/zhutijiesuo/zhutijiesuo.ExportJson";
constexpr int kTitleSize = 48;
constexpr int kNameSize = 40;
constexpr int kBalanceSize = 32;
constexpr Color kBalanceInk{41, 41, 41};

}  // namespace

Scene* ThemeMain::createScene() { return Scene::holding(make<ThemeMain>()); }

// The layout is initialised first, since the name label and the offer are built from its parts.
// The order of the members in the class decides this, not the order of this list.
ThemeMain::ThemeMain()
    : rootNode_(addChildAt(make<Layout>(layoutForScreen("theme/zhuti/zhuti")), windowCentre(), kControlsZ)),
      themeTable_(addChild(make<ThemeTable>(), kStripZ)),
      nameLabel_(placeLabel(rootNode_, kName, gameData().localized(currentTheme().name), kNameSize)),
      offer_(onPress(rootNode_->part<Button>(kAction), [this] { act(); })) {
  addQMHandler(events::kVideoOver, 5);
  for (const char* name :
       {events::kThemeCardsStopped, events::kThemeUnlockShown, events::kThemeCardCentred}) {
    addQMHandler(name, 0);
  }
  // Added for as long as the screen lives and removed in cleanup; a card makes its skeleton from
  // it only when it is unlocked.
  skeletons().add(kUnlockEffect);

  nameLabel_->setTag(kNameLabel);
  // Taken out of the layout, which lies above the strip as a whole: left inside, the backdrop
  // would cover the cards.
  addChildAt(rootNode_->part(kBackdrop), windowCentre(), kBackdropZ);
  placeLabel(rootNode_, kTitle, TextId::Themes, kTitleSize);
  onPress(rootNode_->part<Button>(kBack), goHome);
  addCounter();
}

void ThemeMain::cleanup() {
  QMEvent::cleanup();
  skeletons().remove(kUnlockEffect);
}

void ThemeMain::addCounter() {
  Button* counter =
      onPress(rootNode_->part<Button>(kCounter), [this] { addChild(make<LayerMsg>(), kMessageZ); });
  Label* balance = placeLabel(counter, kBalance, std::to_string(gameData().watermelons()), kBalanceSize);
  balance->setColor(kBalanceInk);
  // Polled, because refresh does not touch the balance; a purchase shows here at the next tick.
  every(1, "balance", [balance] { balance->setText(std::to_string(gameData().watermelons())); });
}

// Null when the index lies past the configured themes, for example index 5 of 5 or any index of an
// empty list. Callers then do nothing.
const tagDataThemes* ThemeMain::centredTheme() const {
  const int index = themeTable_->centreIndex();
  return index < std::ssize(config().themes()) ? &config().themes()[index] : nullptr;
}

void ThemeMain::onQMEvent(const tagQMEvent& event) {
  refresh();
  // The hub counts a video only after its handlers have heard of it.
  if (event.name == events::kVideoOver) after(0, "video counted", [this] { refresh(); });
}

void ThemeMain::refresh() {
  const tagDataThemes* theme = centredTheme();
  if (!theme) return;
  nameLabel_->setText(gameData().localized(theme->name));
  offer_.show(*theme, gameData().isThemeOwned(themeTable_->centreIndex()));
}

void ThemeMain::act() {
  const tagDataThemes* theme = centredTheme();
  if (!theme) return;
  // Ownership is asked before the kind of price, so an owned theme is never paid for again. A
  // theme of any other kind that is not owned leaves the press without effect.
  if (gameData().isThemeOwned(themeTable_->centreIndex())) {
    if (theme->key != gameData().themeKey()) gameData().chooseTheme(theme->key);
    stage().showScene(SelectGameLayer::createScene(0));
  } else if (theme->priceKind == ThemePrice::Watermelons) {
    buy(*theme);
  } else if (theme->priceKind == ThemePrice::Videos) {
    earn(*theme);
  }
}

void ThemeMain::buy(const tagDataThemes& theme) {
  // Spending is check and payment in one: only on success is the theme unlocked, otherwise the
  // same window opens as from the counter.
  if (gameData().spendWatermelons(theme.price)) return unlock("CoinUnlockTheme");
  addChild(make<LayerMsg>(), kMessageZ);
}

// Videos are not spent: every one ever watched counts towards every theme.
void ThemeMain::earn(const tagDataThemes& theme) {
  // With a price of 5 and 4 videos watched, a press shows a video. Its end only refreshes the
  // caption to 5 / 5; the next press unlocks the theme.
  if (gameData().player().videosWatched >= theme.price) return unlock("VideoUnlockTheme");
  if (BridgeAd::isVideoReady()) return BridgeAd::showVideo();
  addChild(make<LayerMsg>(E_MsgBoxType::Ok, TextId::NoVideo), kMessageZ);
}

void ThemeMain::unlock(const char* analyticsEvent) {
  BridgeAd::sendEvent(analyticsEvent);
  // Done before the animation, so the theme does not depend on the animation reaching its end.
  gameData().unlockTheme(themeTable_->centreIndex());
  ThemePic* card = themeTable_->card(themeTable_->centreIndex());
  // Without a card in view nobody will raise the event that ends an unlock, so the button is
  // brought up to date here.
  if (!card) return refresh();
  // A press during the animation would find the theme owned and leave the screen. The next refresh
  // enables the button again through show.
  offer_.disable();
  card->doUnlockAni();
}

}  // namespace mv
