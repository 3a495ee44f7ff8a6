/*
 * Shows the hero and lets a tap play one of its acts. A small figure stands in while gameData()
 * loads the large one; the home screen calls showLargeHero() when the loading is reported
 * finished. Taps have no effect before that. The acts are drawn from actsLeft_, and the finger
 * hint is told of the taps that count.
 */
#include "shell/home/HomeHero.h"

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/ui/Panel.h"
#include "shell/home/FingerHint.h"

namespace mv {
namespace {

const std::string kSmallHeroStem = "theme/effect/zhujue_daiji_da_daiji/zhujue_daiji_da_daiji";
constexpr char kLargeHeroFile[] = "theme/effect/zhujue_daiji_da/zhujue_daiji_da.ExportJson";
constexpr char kLargeHeroIdleFile[] = "theme/effect/zhujue_daiji_da/zhujue_daiji_da_daiji.ExportJson";

constexpr Vec2 kSmallHeroPlace{-1, -2};
constexpr Vec2 kTapAreaFoot{0, -20};
constexpr Size kTapAreaSize{300, 320};
constexpr Vec2 kFingerFromFoot{70, 45};
constexpr int kFingerZ = 999;

constexpr int kIdle = 0;
constexpr int kActs = 7;  // the movements after the idle one
constexpr int kActWeight = 20;

}  // namespace

HomeHero::HomeHero() {
  skeletons().add(kSmallHeroStem + "0.png", kSmallHeroStem + "0.plist", kSmallHeroStem + ".ExportJson");
  small_ = addChildAt(make<Skeleton>("zhujue_daiji_da_daiji"), kSmallHeroPlace);
  small_->play(kIdle);
  addTapArea();
  // createIfWanted() returns null once the hints are used up, so tapped() tests finger_ before
  // using it.
  finger_ = addChildAt(FingerHint::createIfWanted(), kTapAreaFoot + kFingerFromFoot, kFingerZ);
  gameData().loadRoleAni();
}

void HomeHero::showLargeHero() {
  // A repeated report must not put a second large hero on top of the first.
  if (large_) return;
  small_->setVisible(false);
  large_ = addChild(make<Skeleton>("zhujue_daiji_da"));
  // When an act ends, the hero goes back to standing idle.
  large_->onComplete([this](const std::string&) { large_->play(kIdle); });
  large_->play(kIdle);
}

void HomeHero::cleanup() {
  // The loading is stopped before the data is removed, so that it cannot bring the files back
  // afterwards.
  gameData().stopLoadRoleAni();
  skeletons().remove(kLargeHeroFile);
  skeletons().remove(kLargeHeroIdleFile);
}

void HomeHero::addTapArea() {
  Panel* area = addChildAt(make<Panel>(kTapAreaSize), kTapAreaFoot);
  // Anchored at the middle of its lower edge, the area spans x from -150 to 150 and y from -20 to
  // 300.
  area->setAnchor({0.5f, 0});
  area->onClick([this] { tapped(); });
}

void HomeHero::tapped() {
  if (!large_) return;
  if (finger_) finger_->heroTapped();
  const int act = drawAct();
  large_->play(act);
  // A quick second tap cuts off the sound of the act before, so the two do not overlap.
  sounds().stopAllEffects();
  // The sound files are numbered one above the movements: act 1 plays Act02.mp3 and act 7 plays
  // Act08.mp3.
  sounds().playEffect(format("music/Act%02d.mp3", act + 1));
  BridgeAd::sendEvent("HomeAniClick");
}

// Draws without putting back: with equal weights, all seven acts come up in random order before
// the list is refilled. The last act of one round can still be the first of the next.
int HomeHero::drawAct() {
  if (actsLeft_.empty()) {
    for (int act = 1; act <= kActs; ++act) actsLeft_.addAuth(act, kActWeight);
  }
  const int act = actsLeft_.roll();
  actsLeft_.remove(act);
  return act;
}

}  // namespace mv
