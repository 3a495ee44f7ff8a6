#include "shell/score_bar/Balance.h"

#include "core/audio/MusicManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "shell/score_bar/BarSpace.h"

namespace mv {
namespace {
enum Depth { kGlowZ = 4, kFruitZ = 20 };
constexpr const char* kIconPicture = "image/universal/universal_coin.png";
constexpr float kLabelGap = 10;
constexpr float kLabelRoom = 136;  // px between the score board and the icon on the narrow screens
constexpr Vec2 kTargetFromCorner{-30, -30};
constexpr float kFlightSeconds = 0.5f;
}  // namespace

Balance::Balance(Node& bar) : bar_(bar), label_(make<Label>("0", 36)) {
  Sprite* icon = bar.addChildAt(make<Sprite>(kIconPicture), {bar_space::right(), bar_space::kTopRowY});
  icon->setAnchor({1, 1});
  icon->setTag(kIconTag);

  bar.addChildAt(label_, {icon->box().left() - kLabelGap, bar_space::kTopRowY})->setAnchor({1, 1});
  label_->shrinkToFit(kLabelRoom);
  label_->setColor(currentTheme().labelColor);
  refresh();
}

void Balance::refresh() { label_->setText(std::to_string(gameData().watermelons())); }

void Balance::collect(Vec2 position, int count) {
  sounds().universalEatCoin();
  bar_.addChildAt(effects().eatCoinEffect(), position, kGlowZ);
  Sprite* fruit = bar_.addChildAt(make<Sprite>("image/universal/universal_Xigua.png"), position, kFruitZ);
  fruit->setScale(0);
  fruit->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1),
                      call([=, this] { flyToCorner(position, count); }), removeSelf()));
}

void Balance::flyToCorner(Vec2 position, int count) {
  const Vec2 target = bar_.worldToLocal(Vec2(windowWidth(), windowHeight()) + kTargetFromCorner);
  bar_.addChildAt(make<Sprite>(kIconPicture), position, kFruitZ)
      ->run(sequence(together(moveTo(kFlightSeconds, target), fadeOut(kFlightSeconds)),
                     call([=, this] { credit(count); }), removeSelf()));
}

void Balance::credit(int count) {
  gameData().addWatermelons(count);
  refresh();
}

}  // namespace mv
