/*
 * Runs the tower as a loop around boxes_, whose last entry is the sliding box while play goes on.
 * A tap compares that box with the one below, then either ends the run or puts a trimmed or
 * snapped storey in its place and sends out the next. All boxes hang on tower_, which sinks as the
 * stack passes the middle of the window. After a miss the last entry is a placed storey, and
 * revive builds on from it.
 */
#include "games/timing/tower/TowerBoxGame.h"

#include "engine/audio/Audio.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::tower {
namespace {

constexpr Size kFirstBox{300, 200};
constexpr float kBoxHeight = 60;
constexpr float kSpeedGain = 5;         // px/s with each new box
constexpr float kPerfectOverhang = 10;  // px; this close, nothing is cut
constexpr float kLeastKept = 5;         // px; keeping no more is a miss
constexpr int kPerfectSounds = 8;
constexpr float kMelonInterval = 5;  // s
constexpr float kMelonReach = 200;   // px above the middle of the window
constexpr float kTooNarrowToGoOn = 100;
constexpr float kRevivedWidth = 150;

constexpr Ending kEnding{.continueFrom = 20, .offerZ = 101};

enum Picture { kSliding = 1, kEvenStorey, kOddStorey, kGroundFloor, kPlinth };

std::string pictureOf(Picture picture) {
  return themed("image/Stack/theme_%s/") + format("Stacktower_%d.png", picture);
}

std::string perfectSound(int index) { return format("music/universal/Double_Hit_%03d.mp3", index + 1); }

}  // namespace

Scene* TowerBoxGame::createScene() { return Scene::holding(make<TowerBoxGame>()); }

TowerBoxGame::TowerBoxGame() : GameLayer(kEnding) {
  loadEffect();
  Vista* vista = Vista::addWithSky(*this);
  addScoreBar();
  tower_ = addChild(make<Node>());
  vista->follow(*tower_);  // the land sinks slowly as the tower grows
  infoBg();
  addNewBox();
  listen({.began = [this](const Touch&) {
    // Between a miss and a revive no box is sliding, so a tap must not reach putBox.
    if (failed_) return false;
    startPlay();
    putBox();
    return true;
  }});
}

void TowerBoxGame::loadEffect() {
  for (int i = 0; i < kPerfectSounds; ++i) audio().preloadEffect(perfectSound(i));
  useSkeleton("image/Stack/effect/perfect.ExportJson");
  useSkeleton("image/DuckShakeOff/DuckOff_xigua/DuckOff_xigua.ExportJson");
}

// Puts the ground floor into boxes_. It must run before addNewBox, which measures the last box,
// and it gives putBox a box below from the first tap.
void TowerBoxGame::infoBg() {
  const float floorY = byScreen(120, 242, 202);
  tower_->addChildAt(makeFloor(), {0, floorY});

  Sprite* plinth = tower_->addChildAt(makeSprite(pictureOf(kPlinth), {0.5f, 0}), {windowWidth() / 2, floorY});
  const Vec2 onPlinth = plinth->position() + Vec2(0, plinth->height() + kFirstBox.height / 2);
  boxes_.push_back(tower_->addChildAt(TowerBox::create(pictureOf(kGroundFloor), kFirstBox), onPlinth));
}

// The new box takes the width of the storey under it and starts flush with one side of the window.
// The time across follows from the distance, so narrow boxes slide no faster: with a width of 300
// in a window of 640, the first run is 340 px at 305 px/s, about 1.1 s.
void TowerBoxGame::addNewBox() {
  slideSpeed_ += kSpeedGain;
  const Rect last = boxes_.back()->box();
  const float width = boxes_.back()->width();
  const float run = windowWidth() - width;
  const bool fromLeft = randomInt(1, 2) == 1;

  TowerBox* box = tower_->addChild(TowerBox::create(pictureOf(kSliding), {width, kBoxHeight}));
  box->setPosition({width / 2 + (fromLeft ? 0 : run), last.top() + kBoxHeight / 2});
  const Action across = moveBy(run / slideSpeed_, {fromLeft ? run : -run, 0});
  box->run(forever(sequence(across, across.reversed())));
  boxes_.push_back(box);
}

void TowerBoxGame::putBox() {
  TowerBox& top = *boxes_.back();
  const Rect below = boxes_[boxes_.size() - 2]->box();
  // Both boxes are equally wide, so the distance between their left edges is also what hangs over.
  // With the lower box at 170 to 470 and this one at 200 to 500, the offset is 30 and the overhang
  // is on the right.
  const float offset = top.box().left() - below.left();
  const float overhang = std::abs(offset);
  top.stopAllActions();
  if (overhang >= top.width() - kLeastKept) return miss(top);

  const Side side = offset < 0 ? Side::Left : Side::Right;
  // Anchored at the edge where it hangs over and moved to the lower box's edge there. A cut then
  // narrows it towards that edge: in the example it keeps 270 px, from 200 to 470. Within the
  // perfect margin the width stays, and the move alone lines it up.
  top.setAnchor({side == Side::Left ? 0 : 1, 0.5f});
  top.setX(side == Side::Left ? below.left() : below.right());
  top.run(sequence(fadeOut(0.5f), removeSelf()));
  if (overhang > kPerfectOverhang) {
    cut(top, overhang, side);
  } else {
    rewardPerfect(top);
  }

  TowerBox* placed = tower_->addChildAt(getAddBox(top.width()), top.position());
  placed->setAnchor(top.anchor());
  // The placed storey must replace the sliding box before addNewBox, which takes its width and
  // height from the last entry.
  boxes_.back() = placed;
  overlapEffect(top);
  addNewBox();
  scrollTo(top);
}

void TowerBoxGame::cut(TowerBox& top, float overhang, Side side) {
  sounds().playEffect("music/2048/2048_compose.mp3");
  perfectSoundIndex_ = 0;
  lastPerfect_ = false;
  perfectCombo_ = 0;
  addScore(1);
  top.setWidth(top.width() - overhang);

  const float outwards = side == Side::Left ? -1 : 1;
  // The top box's position is now the cut edge, so the piece is centred half an overhang beyond
  // it: 470 + 15 = 485 in putBox's example, just where the overhang was.
  TowerBox* piece = tower_->addChildAt(TowerBox::create(pictureOf(kSliding), {overhang, kBoxHeight}),
                                       top.position() + Vec2(outwards * overhang / 2, 0));
  piece->run(sequence(easeSineIn(together(moveBy(0.5f, {0, -150}), fadeOut(1), rotateBy(1, outwards * 20))),
                      removeSelf()));
}

void TowerBoxGame::rewardPerfect(TowerBox& top) {
  musicPerfectAdd();
  // The first perfect drop only sets the flag, and each one straight after it raises the combo, so
  // a streak scores 1, 2, 3 and so on until a cut resets it.
  if (std::exchange(lastPerfect_, true)) ++perfectCombo_;
  addScore(1 + perfectCombo_);
  perfectEffect(top);
}

void TowerBoxGame::miss(TowerBox& top) {
  failed_ = true;
  sounds().playEffect("music/GameFail.mp3");
  // Leaves the last placed storey at the back, which is what revive measures and builds on.
  boxes_.pop_back();
  top.run(sequence(easeSineIn(together(fadeOut(0.5f), moveBy(0.5f, {0, -200}))), removeSelf(),
                   call([this] { gameOver(); })));
}

TowerBox* TowerBoxGame::getAddBox(float width) {
  const std::string picture = getBoxTexture();
  TowerBox* box = TowerBox::create(picture, {width, kBoxHeight});
  box->setTexName(picture);
  box->setOpacity(0);
  box->run(fadeIn(0.5f));
  return box;
}

std::string TowerBoxGame::getBoxTexture() {
  // Swaps 1 and 2. It starts at 1, so the first placed storey gets the odd picture.
  pictureToggle_ = 3 - pictureToggle_;
  return pictureOf(pictureToggle_ == 2 ? kOddStorey : kEvenStorey);
}

void TowerBoxGame::musicPerfectAdd() {
  sounds().playEffect(perfectSound(perfectSoundIndex_));
  // Climbs one sound with each perfect drop and stays on the last, index 7, until a cut starts it
  // over.
  perfectSoundIndex_ = std::min(perfectSoundIndex_ + 1, kPerfectSounds - 1);
}

void TowerBoxGame::perfectEffect(TowerBox& top) {
  top.addChildAt(makeSkeleton("perfect"), {top.width() / 2, 0}, 9)->run(sequence(delay(1), removeSelf()));
}

void TowerBoxGame::overlapEffect(TowerBox& top) {
  Sprite* line = top.addChildAt(make<Sprite>("image/Stack/effect/stack_xian.png"), {top.width() / 2, 0});
  line->setScaleX(top.width() / line->width());
  top.run(fadeOut(1));
}

// Does nothing until the placed box's lower edge is above the middle of the window. The first
// scroll also starts the watermelon timer, and a melon is collected only during a later scroll,
// once it has sunk low enough; the next is then timed.
void TowerBoxGame::scrollTo(const TowerBox& top) {
  const float middle = windowHeight() / 2;
  const float excess = top.worldBox().bottom() - middle;
  if (excess <= 0) return;
  tower_->run(moveBy(0.2f, {0, -excess}));

  if (!std::exchange(melonScheduled_, true)) scheduleWaterMelon();
  if (watermelon_ && watermelon_->worldPosition().y < middle + kMelonReach) {
    collectWatermelon(watermelon_->worldPosition());
    std::exchange(watermelon_, nullptr)->removeFromParent();
    scheduleWaterMelon();
  }
}

void TowerBoxGame::scheduleWaterMelon() {
  after(kMelonInterval, "watermelon", [this] { createWaterMelon(); });
}

void TowerBoxGame::createWaterMelon() {
  const Vec2 aboveWindow{windowWidth() / 2, windowHeight() + 100};
  // Converted to the tower's coordinates, so it appears above the window however far the tower has
  // sunk, and then comes down with it.
  watermelon_ = tower_->addChildAt(make<Sprite>(kWatermelonPicture), tower_->worldToLocal(aboveWindow));
}

void TowerBoxGame::gameOver() {
  continueOrFinish([this] { revive(); });
}

void TowerBoxGame::revive() {
  TowerBox& last = *boxes_.back();
  if (last.width() < kTooNarrowToGoOn) {
    // A placed storey is anchored at a side, so its centre is taken from its box. Rebuilding
    // anchors it in the middle, which makes last.x() the centre that the loop scatters the other
    // narrow storeys around.
    last.rebuild(kRevivedWidth, last.box().centre().x);
    for (TowerBox* box : boxes_) {
      if (box->width() < kRevivedWidth) box->rebuild(kRevivedWidth, last.x() + randomInt(-20, 20));
    }
  }
  failed_ = false;
  addNewBox();
}

}  // namespace mv::tower
