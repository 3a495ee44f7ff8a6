/*
 * Plays a chest from its fall to its burst and pays what is in it. The end of the drop movement
 * makes the chest openable, open() starts the opening movement, and the end of that leads to
 * createFruit(). There a first flash hides the change from chest to watermelons, a second follows,
 * and after a pause onAnimationEndRet() ends the layer. Payment goes through pay(), which acts
 * once, whether setEarned() or the burst reaches it first.
 */
#include "shell/gifts/TreasureChestLayer.h"

#include "core/audio/MusicManager.h"
#include "core/data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/common/Buttons.h"
#include "shell/common/Cover.h"

namespace mv {
namespace {

// Movements are started by index, but their ends are reported by name: kDrop, index 0, ends as
// "1", and kOpen, index 2, ends as "3".
enum Movement { kDrop, kWait, kOpen };
constexpr char kDropName[] = "1";
constexpr char kOpenName[] = "3";

enum Z { kGlowZ = 1, kButtonZ = 10, kWatermelonZ = 100, kAmountZ = 110, kConfettiZ = 200, kFlashZ = 300 };

constexpr float kFlashSeconds = 0.2f;
constexpr float kBetweenFlashesSeconds = 0.1f;
constexpr float kLingerSeconds = 1.2f;
constexpr int kWatermelonsPerQuadrant = 10;
constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

constexpr Vec2 kCounterWatermelon{182.76f, 38.76f};
constexpr Vec2 kCounterFigures{112.38f, 36.98f};
constexpr float kCounterRoom = 84;  // px

std::string chestFile(const std::string& name) { return "image/universal/baoxiang_dh/" + name; }

// Gives whole pixels: a length of 600 with 0.1 and 0.3 draws between 60 and 180.
float randomPartOf(float length, double least, double most) {
  return static_cast<float>(randomInt(static_cast<int>(length * least), static_cast<int>(length * most)));
}

}  // namespace

TreasureChestLayer::TreasureChestLayer(int amount, Vec2 counterPosition, Kind kind) : amount_(amount) {
  // The skeletons made below are built from this data, so it has to be loaded first.
  loadEffect();
  // The layer's origin is the window's centre, so a node that covers the window from its corner is
  // moved back by half the window.
  addChildAt(makeCover(), -windowCentre());
  dropChest();
  glow_ = addChildAt(make<Skeleton>("kaibaoxiang_tx2"), {0, 20}, kGlowZ);
  glow_->play(0);
  if (kind == Kind::WithCounter) addCounter(counterPosition);
  addOpenButton();
  // Hides the button and the glow until the chest has landed. Both must exist by now, as
  // setOpenable() uses them unchecked.
  setOpenable(false);
}

void TreasureChestLayer::loadEffect() {
  for (const std::string name : {"baoxiang_dh", "baoxiang_xigua_tx", "kaibaoxiang_tx2"}) {
    skeletons().add(chestFile(name + ".ExportJson"));
  }
}

void TreasureChestLayer::dropChest() {
  chest_ = addChild(make<Skeleton>("baoxiang_dh"));
  chest_->onComplete([this](const std::string& movement) { animationEvent(movement); });
  chest_->play(kDrop);
  // An invisible widget of the chest's size takes touches, so the chest itself opens as well as
  // the button does.
  chest_->addChild(make<Widget>(chest_->size()))->onTouch([this](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) open();
  });
  sounds().playEffect("music/Boxfall.mp3");
}

void TreasureChestLayer::addCounter(Vec2 position) {
  auto* pill = addChildAt(make<Sprite>("zhujiemian/zhujiemian_01.png"), position);
  pill->addChildAt(make<Sprite>("theme/image/shop_02.png"), kCounterWatermelon)->setScale(0.5f);
  counter_ = pill->addChild(make<Label>(std::to_string(gameData().watermelons()), 34, kBlack), 1, 1);
  counter_->setPosition(kCounterFigures);
  counter_->shrinkToFit(kCounterRoom);
}

void TreasureChestLayer::addOpenButton() {
  openButton_ = addChildAt(make<Button>(chestFile("baoxiang_confirm.png")), {0, -height() / 4}, kButtonZ);
  openButton_->onClick([this] { open(); });
  addCaption(openButton_, TextId::OpenChest, 50);
}

// The end of the waiting movement also arrives here and is ignored.
void TreasureChestLayer::animationEvent(const std::string& movement) {
  if (movement == kDropName) {
    chest_->play(kWait);
    setOpenable(true);
  } else if (movement == kOpenName) {
    createFruit();
  }
}

void TreasureChestLayer::setOpenable(bool openable) {
  openable_ = openable;
  openButton_->setVisible(openable);
  glow_->setVisible(openable);
}

void TreasureChestLayer::open() {
  // The chest can be touched while it falls and after it was opened. This check drops those
  // touches, so the opening runs once.
  if (!openable_) return;
  setOpenable(false);
  chest_->play(kOpen);
  sounds().playEffect("music/Boxopen.mp3");
}

void TreasureChestLayer::createFruit() {
  // chest_ is cleared as the node goes, so no pointer to a removed chest remains.
  std::exchange(chest_, nullptr)->removeFromParent();
  // The second flash fades 0.3 s after the burst and the pause adds 1.2 s, so the layer goes at
  // about 1.5 s. The last watermelon pops up by 1.0 s, which leaves it half a second to play.
  const auto linger = [this] { run(sequence(delay(kLingerSeconds), call([this] { onAnimationEndRet(); }))); };
  flash([this, linger] {
    throwConfetti();
    showAmount();
    credit();
    scatterWatermelons();
    run(sequence(delay(kBetweenFlashesSeconds), call([this, linger] { flash(linger); })));
  });
}

// `faded` runs when the white has gone, just before the panel removes itself.
void TreasureChestLayer::flash(Callback faded) {
  addChildAt(make<Panel>(windowSize(), kWhite), -windowCentre(), kFlashZ)
      ->run(sequence(fadeOut(kFlashSeconds), call(std::move(faded)), removeSelf()));
}

void TreasureChestLayer::throwConfetti() {
  const auto letOff = [this](const char* file, float y) {
    auto* particles = addChildAt(make<Particles>(chestFile(file)), {0, y}, kConfettiZ);
    particles->removeWhenFinished();
    return particles;
  };
  letOff("baoxiang_lizi.plist", -height() / 2);
  // The same effect as at the bottom edge, turned round by the negative scale so that it plays
  // inwards from the top.
  letOff("baoxiang_lizi.plist", height() / 2)->setScale(-1);
  letOff("baoxiang_lizi2.plist", 0);
}

void TreasureChestLayer::showAmount() {
  auto* slice = addChildAt(make<Sprite>("image/universal/universal_Xigua3.png"), {width() / 4, 0}, kAmountZ);
  auto* figures = slice->addChildAt(make<Label>(std::to_string(amount_), 150), {-50, slice->height() / 2});
  // Anchored at the right edge, so a longer number grows to the left, away from the slice.
  figures->setAnchor({1, 0.5f});
  figures->setScale(0.6f);
  figures->run(sequence(scaleTo(0.1f, 1.1f), delay(0.1f), scaleTo(0.1f, 0.6f)));
}

void TreasureChestLayer::pay() {
  // exchange() returns the old value, so a second call stops here. The owner's bookkeeping runs
  // before addWatermelons() to be part of the same save; setPaidWith() must therefore be called
  // before setEarned().
  if (std::exchange(paid_, true)) return;
  if (bookkeeping_) bookkeeping_();
  gameData().addWatermelons(amount_);
}

void TreasureChestLayer::credit() {
  // Does nothing if the chest was earned beforehand. The counter was filled in the constructor, so
  // it still shows the older balance until it is refreshed below.
  pay();
  if (!counter_) return;
  counter_->setText(std::to_string(gameData().watermelons()));
  counter_->run(sequence(scaleTo(0.2f, 1.4f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
}

void TreasureChestLayer::scatterWatermelons() {
  // Forty watermelons in all, ten to a quadrant, each with its own delay of 0.1 to 1 s.
  for (const Vec2 quadrant : kQuadrants) {
    for (int i = 0; i < kWatermelonsPerQuadrant; ++i) {
      const float seconds = static_cast<float>(randomInt(1, 10)) / 10;
      run(sequence(delay(seconds), call([this, quadrant] { popWatermelon(quadrant); })));
    }
  }
}

void TreasureChestLayer::popWatermelon(Vec2 quadrant) {
  // The quadrant supplies the signs: with {-1, 1} and a width of 600, x falls between -180 and
  // -60, and y is positive.
  const Vec2 place{quadrant.x * randomPartOf(width(), 0.1, 0.3),
                   quadrant.y * randomPartOf(height(), 0.05, 0.3)};
  auto* watermelon = addChildAt(make<Skeleton>("baoxiang_xigua_tx"), place, kWatermelonZ);
  watermelon->onComplete([watermelon](const std::string&) { watermelon->removeFromParent(); });
  watermelon->play(0);
}

void TreasureChestLayer::onAnimationEndRet() {
  // The callback is a member of the layer, so it has to run before the layer is removed.
  if (done_) done_();
  removeFromParent();
}

}  // namespace mv
