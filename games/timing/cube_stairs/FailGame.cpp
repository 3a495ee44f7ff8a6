/*
 * Runs the hopper from hop to hop. The first tap starts the updates, and each update begins a new
 * hop as soon as the last has landed; later taps only ask for a turn, which the next hop takes up.
 * The landing decides between a point and jumpFail(), which stops the updates and, after a second,
 * offers a continue. recoveryGame() then resets life_ and puts a new hopper on the current row,
 * where it waits for a tap again.
 */
#include "games/timing/cube_stairs/FailGame.h"

#include "engine/store/Store.h"
#include "shell/play/Kit.h"

namespace mv::cube_stairs {
namespace {

constexpr float kHopSpeed = 500;  // px/s
// The staircase and the hopper both move for this long, so they arrive together.
constexpr float kHopSeconds = kRowDrop / kHopSpeed;
constexpr float kHopHeight = 50;  // px
constexpr int kStarPoints = 2;
// A hole is still shrunk when the revived hopper is put on it, so its standing point is this much too low.
constexpr float kHoleOffset = 17.5f;
constexpr char kRecordKey[] = "FailGame_Record";

constexpr Ending kEnding{.continueFrom = 20, .offerZ = 200, .state = RunState::Fail};

}  // namespace

Scene* FailGame::createScene() { return Scene::holding(make<FailGame>()); }

FailGame::FailGame() : GameLayer(kEnding) {
  loadEffect();
  setColorData();
  // Must come before the staircase is made, which takes the obstacle picture chosen here, and
  // after setColorData(), whose table it draws from.
  setGameColor();
  addChild(CloudLayer::create());
  addScoreBar();
  bestHops_ = store().integer(kRecordKey);
  worldNode_ = addChild(make<Node>());
  staircase_ = worldNode_->addChild(make<Staircase>(obstaclePicture_));
  addPlayer(0);
  listen({.began =
              [this](const Touch&) {
                onTouch();
                return true;
              },
          .swallows = false});
}

void FailGame::loadEffect() {
  useSkeleton("image/Qubes/chengzi_faguang/chengzi_faguang.ExportJson");
  useSkeleton("image/Qubes/chengzi_guang/chengzi_guang.ExportJson");
  useSkeleton("image/Qubes/xigua_shanguang/xigua_shanguang.ExportJson");
  useSkeleton("image/Qubes/mengbaoxiashan_zhayan.ExportJson");
}

void FailGame::setColorData() {
  colourTable_ = {{{{165, 231, 177}, {254, 130, 92}},
                   {{153, 220, 243}, {255, 255, 255}},
                   {{249, 218, 127}, {255, 179, 57}}}};
}

void FailGame::setGameColor() {
  gameColour_ = colourTable_[randomInt(0, 2)];
  obstaclePicture_ = themed("image/Qubes/%s/Qubes_obstacle_1.png");
}

void FailGame::addPlayer(float raisedBy) {
  // Dereferenced unchecked, so the current row must have a block in the middle column.
  const Block& block = *staircase_->blockAt(kMiddleColumn);
  player_ = worldNode_->addChild(make<Hopper>(block.localToWorld(block.standingPoint()) + Vec2(0, raisedBy)));
}

void FailGame::onTouch() {
  if (dead_) return;
  if (!std::exchange(life_.started, true)) {
    startPlay();
    // The hover is undone before the first hop, which moves the hopper relative to where it
    // stands.
    player_->setOff();
    jumpAction();
    startUpdates();
  } else if (!std::exchange(life_.turnPending, true)) {
    sounds().ZAGAChangeDirection();
  }
}

void FailGame::update(float) {
  staircase_->pickups().countStep();
  staircase_->renewRows();
  jumpAction();
  coinCollision();
}

// The hopper keeps its height in the window: it is the staircase that rises by a row.
void FailGame::jumpAction() {
  // Updates come faster than hops end, so most calls stop here. Without a row below there is
  // nothing to land on, and the hop waits.
  if (life_.hopping || !staircase_->hasNextRow()) return;
  life_.hopping = true;
  ++life_.hops;
  sounds().playEffect("music/Qubes/Cutebaby_down.mp3");
  // The turn is used up at take-off, so a tap in mid-air bends the next hop, not this one.
  if (std::exchange(life_.turnPending, false)) life_.direction = -life_.direction;

  staircase_->run(moveBy(kHopSeconds, {0, kRowDrop}));
  player_->run(sequence(jumpBy(kHopSeconds, {kHalfBlock * life_.direction, 0}, kHopHeight),
                        call([this] { actionCallBack(); })));
}

void FailGame::actionCallBack() {
  life_.hopping = false;
  // The column has to be worked out while the row being left is still the front one, since
  // getNextBox() removes it.
  life_.column = columnAfterHop(life_.column, life_.direction, staircase_->currentRowIsShifted());
  Block* block = staircase_->getNextBox(life_.column);
  // A null block means that the hop went over the edge; one that is not solid is a hole.
  if (block && block->isSolid()) {
    block->takeLanding();
    addScore(1);
  } else {
    fallOffset_ = block ? kHoleOffset : 0;
    jumpFail();
  }
}

void FailGame::coinCollision() {
  Sprite* pickup = staircase_->pickups().takeNear(player_->position());
  if (!pickup) return;
  switch (pickup->tag()) {
    case kStar: return rewardStar(*pickup);
    case kWatermelon: return collectWatermelon(pickup->worldPosition());
    case kOrange:
      sounds().playEffect("music/Charles/Charles_Shield.mp3");
      worldNode_->run(Shake::createWithStrength(0.5f, 50, 0));
      return staircase_->fillIn();
  }
}

void FailGame::rewardStar(Sprite& star) {
  sounds().playEffect("music/Drive_Prop.mp3");
  addScore(kStarPoints);
  Node* popUp = CoinLayer::createJifen(kStarPoints, E_JiFen_Color::Theme1);
  // The pop-up goes on the star's parent because the star itself has just been hidden. There it
  // also rises with the staircase.
  star.parent()->addChildAt(popUp, star.position(), star.z() + 10);
  popUp->run(sequence(moveBy(0.5f, {0, 100}), removeSelf()));
}

void FailGame::jumpFail() {
  sounds().playEffect("music/FallDie.mp3");
  dead_ = true;
  stopUpdates();

  // Among the rows, it drops behind those further down.
  const Vec2 place = staircase_->worldToLocal(player_->worldPosition());
  player_->detach();
  staircase_->addChildAt(player_, place, staircase_->currentRowZ())->fall();

  // The record counts hops, not score, and includes the fatal one: five landings and a fall make
  // 6. A continue starts the count again from 0.
  if (life_.hops > bestHops_) {
    bestHops_ = life_.hops;
    store().setInteger(kRecordKey, bestHops_);
  }
  shakeScene(2.5f);
  coinLayer().shakeDirector();
  // The wait matches the second that the hopper's fall takes.
  after(1, "gameOver", [this] { gameOver(); });
}

void FailGame::shakeScene(float strength) { run(Shake::thud(strength)); }

void FailGame::gameOver() {
  continueOrFinish([this] { recoveryGame(); });
}

void FailGame::recoveryGame() {
  // Clearing `started` makes the next tap a start again, not a turn, and the column goes back to
  // the middle, where the new hopper is placed.
  life_ = {};
  staircase_->fillIn();
  staircase_->pickups().restartOrangeCooldown();
  // A hidden pick-up is passed over by takeNear(), so the new hopper does not collect one where it
  // stands.
  staircase_->blockAt(kMiddleColumn)->hidePickups();

  player_->removeFromParent();
  addPlayer(fallOffset_);
  player_->run(blink(0.5f, 3));
  worldNode_->addChildAt(effects().reviveArm(1), player_->box().centre(), 19);
  // Taps are ignored until the blinking, which takes 0.5 s, is over.
  after(0.6f, "revived", [this] { dead_ = false; });
}

void FailGame::onItemChoiceEvt(TouchPhase phase) {
  if (phase == TouchPhase::Ended) stage().showScene(createScene());
}

void FailGame::playerAttavckEndCallBack(Skeleton& animation) {
  animation.onComplete({});
  animation.removeFromParent();
}

}  // namespace mv::cube_stairs
