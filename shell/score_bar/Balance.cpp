/*
 * Lays out the icon, the figures and the plate leftwards from the corner, and fits the plate again
 * whenever the figures are refreshed. A pick-up runs through collect(), flyToCorner() and
 * credit(), each later step being called from the animation of the one before, so the balance
 * changes only at the end.
 */
#include "shell/score_bar/Balance.h"

#include "core/audio/MusicManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "shell/score_bar/BarSpace.h"

namespace mv {
namespace {
enum Depth { kGlowZ = 4, kFruitZ = 20 };
constexpr const char* kIconPicture = "image/universal/universal_coin.png";
constexpr float kLabelGap = 10;
constexpr float kLabelRoom = 124;        // px, so that the plate clears the score board on the narrow screens
constexpr float kPlatePadding = 15;      // px left of the figures
constexpr Vec2 kPlateFromCorner{-3, 4};  // from the icon's top right
constexpr Vec2 kTargetFromCorner{-30, -30};
constexpr float kFlightSeconds = 0.5f;

// The theme gives the figures their colour, so the plate takes the opposite one.
Color plateColorUnder(Color figures) {
  // Green alone stands for brightness: figures with a green of 102 get the white plate, those with
  // 200 the dark one.
  constexpr int kMidGrey = 128;
  return figures.g < kMidGrey ? kWhite : Color::hex(0x2b2d52);
}

}  // namespace

Balance::Balance(Node& bar)
    : bar_(bar), plate_(make<NineSlice>("image/universal/balance_plate.png")), label_(make<Label>("0", 36)) {
  const Vec2 corner{bar_space::right(), bar_space::kTopRowY};
  bar.addChildAt(plate_, corner + kPlateFromCorner)->setAnchor({1, 1});
  plate_->setColor(plateColorUnder(currentTheme().labelColor));

  Sprite* icon = bar.addChildAt(make<Sprite>(kIconPicture), corner);
  icon->setAnchor({1, 1});
  icon->setTag(kIconTag);

  // Measured from the icon's box, so the icon needs its anchor first.
  bar.addChildAt(label_, {icon->box().left() - kLabelGap, corner.y})->setAnchor({1, 1});
  label_->shrinkToFit(kLabelRoom);
  label_->setColor(currentTheme().labelColor);
  refresh();
}

void Balance::refresh() {
  label_->setText(std::to_string(gameData().watermelons()));
  // The plate is anchored at its right edge. With that at 300 and the figures starting at 220, it
  // becomes 300 - 220 + 15 = 95 px wide. The text has to be set before this.
  plate_->setSize({plate_->x() - label_->box().left() + kPlatePadding, plate_->height()});
  // The label hangs from its top edge: a plate centre of -30 and a height of 40 give y = -10.
  label_->setY(plate_->box().centre().y + label_->height() / 2);  // long numbers are set smaller
}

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
