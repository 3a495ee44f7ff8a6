/*
 * Stacks a tile and, for a locked game, an overlay with a padlock, both built by `addFace` and
 * both reporting a press to the same handler. The tile exists from the start but is transparent
 * under a lock. `playUnlock` swaps the padlock for a burst, and the end of the burst starts
 * `revealTile`, which drops the overlay and shows the tile.
 */
#include "shell/selection/GameIcon.h"

#include "core/data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/common/Buttons.h"

namespace mv {
namespace {

constexpr Vec2 kPadlockPlace{96, 96};
constexpr int kPadlockTag = 666;
constexpr int kNameSize = 24;
constexpr Color kNameInk{85, 97, 105};

}  // namespace

GameIcon::GameIcon(const tagDataGameMode& game, const Style& style, TapHandler tapped)
    : tileScale_(style.tileScale), tapped_(std::move(tapped)) {
  setName(game.key);
  tile_ = addFace("image/universal/GameIcon_Bg.png", game, kWhite);
  // The entry for games to come keeps the tile's own colour.
  if (game.key != kComingSoonKey) tile_->setColor(game.iconTint);
  if (gameData().isGameLocked(game.key)) addLock(game);
  addName(game, style);
}

void GameIcon::playUnlock() {
  // The padlock is null for a game that was never locked and from the first unlocking on, so a
  // repeated call does nothing.
  if (!padlock_) return;
  skeletons().add("image/universal/universal_jiesuo/universal_jiesuo.ExportJson");
  Skeleton* burst = overlay_->addChildAt(make<Skeleton>("universal_jiesuo"), padlock_->position());
  burst->setColor(padlock_->color());
  burst->onComplete([this](const std::string&) { revealTile(); });
  burst->play(0);
  // This comes last because the burst takes its place and colour from the padlock.
  std::exchange(padlock_, nullptr)->removeFromParent();
}

ImageView* GameIcon::addFace(const char* picture, const tagDataGameMode& game, Color glyphTint) {
  ImageView* face = addChild(make<ImageView>(picture));
  face->setScale(tileScale_);
  face->addChildAt(make<ImageView>(game.iconPath), face->size().centre())->setColor(glyphTint);
  return onPress(face, [this] { tapped_(*this); });
}

void GameIcon::addLock(const tagDataGameMode& game) {
  tile_->setOpacity(0);
  overlay_ = addFace("image/universal/icon_lock.png", game, game.iconTint);
  overlay_->setColor(game.iconTint);
  padlock_ = overlay_->addChildAt(make<ImageView>("image/universal/universal_lock.png"), kPadlockPlace);
  padlock_->setColor(game.iconTint);
  padlock_->setTag(kPadlockTag);
}

void GameIcon::addName(const tagDataGameMode& game, const Style& style) {
  Label* label = gameData().getLocaleLabel(gameData().localized(game.name), kNameSize);
  label->setColor(kNameInk);
  label->shrinkToFit(style.nameWidth);
  // The offset counts from the lower edge: at -8, a tile 100 px high puts the name at y = -58.
  addChildAt(label, {0, style.nameOffset - tile_->height() / 2});
}

// The press feedback stops a widget's actions, so a touch during these would leave the cell half drawn.
void GameIcon::revealTile() {
  // The size at which overlay and tile change places; a tile scale of 0.9 gives 0.468.
  const float small = 0.52f * tileScale_;
  const Action swell = scaleTo(0.08f, 1.1f * tileScale_);

  overlay_->setTouchEnabled(false);
  overlay_->run(sequence(scaleTo(0.1f, 1.25f * tileScale_), scaleTo(0.1f, small),
                         together(swell, fadeOut(0.08f)), removeSelf()));
  // The node removes itself when its sequence ends, so the pointer is dropped now.
  overlay_ = nullptr;

  tile_->setTouchEnabled(false);
  tile_->setScale(small);
  // The delay equals the overlay's first two steps, 0.1 s each. Both faces then swell together,
  // one fading out as the other fades in. Touches return after 0.472 s.
  tile_->run(sequence(delay(0.2f), together(swell, fadeIn(0.08f)), scaleTo(0.08f, 0.95f * tileScale_),
                      scaleTo(0.112f, tileScale_), call([this] { tile_->setTouchEnabled(true); })));
}

}  // namespace mv
