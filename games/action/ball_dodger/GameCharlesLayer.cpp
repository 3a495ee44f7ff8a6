/*
 * Runs the game as a fixed order of work in each step: items age and move first, then balls are
 * tested against items, bullets and the plane, then one tool may be picked up. Timers drop balls,
 * tools and emitters into the arena, and touches steer the plane. stones_ and items_ hold what is
 * in play; removal from them ends a thing's effect at once, even while its exit still shows. A
 * death stops the timers and clears the items, and Resurrec starts the timers again.
 */
#include "games/action/ball_dodger/GameCharlesLayer.h"

#include "games/action/ball_dodger/Emitter.h"
#include "games/action/ball_dodger/Heading.h"
#include "shell/play/Kit.h"

namespace mv::ball_dodger {
namespace {

constexpr Ending kEnding{.continueFrom = 20, .state = RunState::Fail};
constexpr float kDragGain = 1.5f;

constexpr float kStoneInterval = 3;     // s
constexpr float kToolInterval = 6;      // s
constexpr float kEmitterInterval = 15;  // s
constexpr int kStonesPerWave = 15;
constexpr std::size_t kMostTools = 3;
constexpr int kMelonPercent = 16;
constexpr float kSpawnMargin = 20;    // px
constexpr float kNoSpawnWithin = 35;  // px of the plane
constexpr float kEmitterBand = 200;   // px below the arena's top

constexpr float kCreepSpeed = 0.5f;    // px a step
constexpr float kSlowedSpeed = 0.25f;  // px a step
constexpr float kBulletReach = 50;     // px
constexpr float kPlaneCore = 0.125f;   // of its width: the radius that a ball must touch
constexpr float kStoneGoneAt = 20;     // px outside the window; bullets too
constexpr float kItemGoneAt = 50;      // px outside the window
constexpr float kTurretFolds = 1.2f;   // s
constexpr float kReviveClears = 150;   // px round the plane

enum Z { kBulletZ = 1, kToolZ = 2, kDeathZ = 9, kPlaneZ = 10 };

constexpr Color kColours[] = {{181, 106, 252}, {133, 116, 255}, {86, 194, 255}, {56, 226, 211},
                              {69, 215, 49},   {139, 212, 19},  {255, 169, 86}, {255, 108, 79},
                              {255, 116, 161}, {255, 116, 238}};

// A roll of kBlast is drawn again: the blast comes from a broken shield, not from a tool picked
// here. The melon then replaces the result for 16 of the 100 remainders, 0 to 15.
ItemKind pickTool() {
  int kind = kBlast;
  while (kind == kBlast) kind = randomInt(kTurret, kPredator);
  return random48() % 100 < kMelonPercent ? kMelon : static_cast<ItemKind>(kind);
}

Vec2 pointIn(const Rect& area) {
  return {randomReal(area.left(), area.right()), randomReal(area.bottom(), area.top())};
}

// Goes by the node's position, not its edges: with a margin of 20, x = -20 is already outside.
bool isOutside(const Node& node, float margin) {
  return node.x() <= -margin || node.x() >= windowWidth() + margin || node.y() <= -margin ||
         node.y() >= windowHeight() + margin;
}

bool areWithin(const Node& a, const Node& b, float distance) {
  return a.position().distanceTo(b.position()) <= distance;
}

}  // namespace

Scene* GameCharlesLayer::createScene() { return Scene::holding(create()); }

GameCharlesLayer::GameCharlesLayer() : GameLayer(kEnding) {
  useSkeleton("image/Charles/effect/Charles_danke/Charles_danke.ExportJson");
  useSkeleton("image/Charles/effect/Charles_daodan/Charles_daodan.ExportJson");
  addChild(UniversalLayer::create());
  initColor();
  addScoreBar();
  plane_ = addChildAt(make<MyPlane>(*this), windowCentre(), kPlaneZ);
  arena_ = addChildAt(make<Sprite>("image/Charles/charles_bg.png"), windowCentre());
  listen({.began =
              [this](const Touch& touch) {
                if (dead_) return false;
                startPlay();
                lastTouch_ = touch.position;
                return true;
              },
          .moved = [this](const Touch& touch) { drag(touch.position); }});
  startSchedules();
  sounds().WireBounceStart();
}

void GameCharlesLayer::startSchedules() {
  startUpdates();
  every(kStoneInterval, "stones", [this] { updateAddStone(); });
  every(kToolInterval, "tools", [this] { updateAddItem(); });
  every(kEmitterInterval, "emitters", [this] { updateAddEmitter(); });
}

void GameCharlesLayer::update(float dt) {
  checkItemLiftTimeAndMove(dt);
  checkCollision();
}

void GameCharlesLayer::drag(Vec2 finger) {
  if (dead_) return;
  if (plane_->getCanMove()) {
    planeMove(finger);
  } else {
    plane_->setRotateAngle(headingOf(finger - plane_->position()));
  }
  // Kept up to date even while the plane can only turn; otherwise it would jump by the whole
  // distance once movement comes back.
  lastTouch_ = finger;
}

void GameCharlesLayer::planeMove(Vec2 finger) {
  const Vec2 from = plane_->position();
  // Relative to the finger, which need not be on the plane: 10 px of finger moves it 15 px, then
  // the walls clamp it.
  plane_->setPosition(checkIsOutWindow(from + (finger - lastTouch_) * kDragGain));
  // Taken from the move after clamping, so a plane pushed slantwise into a wall faces along it.
  plane_->setRotateAngle(headingOf(plane_->position() - from));
}

Vec2 GameCharlesLayer::checkIsOutWindow(Vec2 point) const {
  const Rect walls = arena_->box();
  return {std::clamp(point.x, walls.left(), walls.right()), std::clamp(point.y, walls.bottom(), walls.top())};
}

void GameCharlesLayer::updateAddStone() {
  const Rect field{kSpawnMargin, kSpawnMargin, windowWidth() - 2 * kSpawnMargin,
                   windowHeight() - 2 * kSpawnMargin};
  // Place and distance are worked out when each ball is due, against where the plane is then. One
  // that lands within 35 px is dropped, so a wave can be smaller than 15.
  const Action spawn = call([this, field] {
    const Vec2 place = pointIn(field);
    if (place.distanceTo(plane_->position()) > kNoSpawnWithin) addHomingStone(place);
  });
  for (int i = 0; i < kStonesPerWave; ++i) run(sequence(delay(randomReal(0, 1)), spawn));
}

void GameCharlesLayer::updateAddEmitter() {
  const Rect walls = arena_->box();
  const auto type = static_cast<Emitter::EMITTER_TYPE>(randomInt(0, static_cast<int>(Pattern::Sectors)));
  const Vec2 place = pointIn({walls.left() + kSpawnMargin, walls.top() - kEmitterBand,
                              walls.width - 2 * kSpawnMargin, kEmitterBand - kSpawnMargin});
  addStone(make<Emitter>(*this, type), place, pickColour());
  addChildAt(make<Sprite>("image/Charles/charles_warning_6.png"), place)
      ->run(sequence(blink(2, 5), removeSelf()));
  sounds().playEffect("music/ZigRush/Rolling_warning.mp3");
}

void GameCharlesLayer::updateAddItem() {
  if (tools_.all().size() >= kMostTools) return;
  const ItemKind kind = pickTool();
  addTool(kind, pointIn(arena_->box()));
}

Stone* GameCharlesLayer::addStone(Stone* stone, Vec2 position, Color color, int z) {
  stone->setColor(color);
  return stones_.emplace_back(addChildAt(stone, position, z));
}

void GameCharlesLayer::addHomingStone(Vec2 position) {
  addStone(Stone::createStone(), position, pickColour())->setNeedMove(true);
}

void GameCharlesLayer::addTool(ItemKind kind, Vec2 position) {
  auto* tool = make<Sprite>(format("image/Charles/charles_tool_%d.png", kind));
  // The kind is the node's tag, which takeToolInReach reads back.
  tools_.add(addChild(tool, kToolZ, kind))->setPosition(position);
}

void GameCharlesLayer::initColor() { colours_.assign(std::begin(kColours), std::end(kColours)); }

Color GameCharlesLayer::pickColour() const { return colours_[random48() % colours_.size()]; }

void GameCharlesLayer::addBullet(Sprite* bullet) { bullets_.add(addChild(bullet, kBulletZ)); }

void GameCharlesLayer::placeItem(ItemKind kind, Vec2 position, float heading) {
  Item* item = addChildAt(make<Item>(*this, kind), position);
  item->setRotation(heading);
  item->start();
  items_.emplace_back(item);
}

void GameCharlesLayer::addItemMainLayer(ItemKind kind, Vec2 position) {
  if (kind == kWeb) setDeceleration();
  if (kind != kTravellingShot) return placeItem(kind, position);
  // Up, lower right and lower left.
  for (float heading : {0, 120, 240}) placeItem(kind, position, heading);
}

void GameCharlesLayer::removeItemHeart(Item* item) {
  // Does nothing for an item already out of the list, so deleteSelf runs once. After the erase the
  // scene still holds the item as a child.
  if (std::erase(items_, item) > 0) item->deleteSelf();
}

Item* GameCharlesLayer::findItem(ItemKind kind) const {
  for (Item* item : items_) {
    if (item->getItemId() == kind) return item;
  }
  return nullptr;
}

void GameCharlesLayer::setDeceleration() {
  slowed_ = true;
  run(sequence(delay(ruleOf(kWeb).lifeTime), call([this] { slowed_ = false; })));
}

// Worked out afresh in each step, so balls turn back towards the plane once no turret or saw is in
// play.
void GameCharlesLayer::setInverseDirection() { repel_ = findItem(kTurret) || findItem(kSaw); }

void GameCharlesLayer::checkItemLiftTimeAndMove(float dt) {
  setInverseDirection();
  // A copy, since removeItemHeart takes entries out of items_ during the loop.
  for (Item* item : std::vector(items_)) {
    item->setLIfeTime(item->getLIfeTime() - dt);
    if (isOutside(*item, kItemGoneAt)) {
      removeItemHeart(item);
    } else if (item->getLIfeTime() > 0 || item->getItemId() == kShield) {
      // The shield has no time limit: it stays until a ball breaks it or the plane dies.
      item->advance(*plane_);
    } else {
      // The plane could only turn while the turret was out; it moves again when the folding ends.
      if (item->getItemId() == kTurret)
        run(sequence(delay(kTurretFolds), call([this] { plane_->setCanMove(true); })));
      removeItemHeart(item);
    }
  }
}

// Items and bullets are tried before the plane, so a shield takes the ball that would otherwise
// kill. With a plane 80 px wide and a ball 16 px wide, death comes at 10 + 8 = 18 px between
// centres.
void GameCharlesLayer::checkCollision() {
  for (Sprite* bullet : bullets_.all()) {
    if (isOutside(*bullet, kStoneGoneAt)) deleteBullet(bullet);
  }
  const std::vector<Sprite*> bullets = bullets_.all();

  int gone = 0;
  // A copy, since balls are erased from stones_ on the way.
  for (Stone* stone : std::vector(stones_)) {
    if (!stone->ready()) continue;
    if (const auto splash = strike(*stone, bullets)) {
      ++gone;
      stone->deleteSelf(*splash);
      std::erase(stones_, stone);
    } else if (areWithin(*stone, *plane_, plane_->width() * kPlaneCore + stone->width() / 2)) {
      gameOver();
      // A second ball in reach would otherwise end the game twice.
      break;
    } else if (stone->getNeedMove()) {
      creep(*stone);
    }
  }
  // A tool used now would put an item into play after gameOver has cleared them.
  if (!dead_) takeToolInReach();
  if (gone > 0) addScore(gone);
}

// How the stone goes in this step, if it does.
std::optional<Stone::Splash> GameCharlesLayer::strike(const Stone& stone,
                                                      const std::vector<Sprite*>& bullets) {
  if (isOutside(stone, kStoneGoneAt)) return Stone::Splash::None;

  const auto hit = std::ranges::find_if(items_, [&](const Item* item) { return item->hits(stone); });
  if (hit != items_.end()) {
    // Read before breakShield, which changes items_ and so invalidates hit.
    const ItemKind kind = (*hit)->getItemId();
    if (kind == kShield) breakShield();
    return kind == kLaser ? Stone::Splash::Long : Stone::Splash::Round;
  }
  for (const Sprite* bullet : bullets) {
    // The bullet stays in play, so it can destroy several balls in one step.
    if (areWithin(*bullet, stone, kBulletReach)) return Stone::Splash::Round;
  }
  return std::nullopt;
}

void GameCharlesLayer::breakShield() {
  sounds().playEffect(ruleOf(kBomb).sound);
  removeItemHeart(getShieldItemHeart());
  // In items_ at once, so the balls still to be tested in this step can already meet the blast.
  addItemMainLayer(kBlast, plane_->position());
}

void GameCharlesLayer::creep(Stone& stone) const {
  const float speed = slowed_ ? kSlowedSpeed : kCreepSpeed;
  // From 100 px away, a still plane is 200 steps off at full speed or 400 when slowed; a repelled
  // ball takes the same step outwards.
  stone.shift((plane_->position() - stone.position()).normalized() * (repel_ ? -speed : speed));
}

void GameCharlesLayer::takeToolInReach() {
  // At most one tool a step. A 40 px tool and a 60 px plane meet at 40 + 30 = 70 px.
  Sprite* tool = tools_.first(
      [this](const Sprite& lying) { return areWithin(lying, *plane_, lying.width() + plane_->width() / 2); });
  if (!tool) return;
  if (tool->tag() == kMelon) {
    collectWatermelon(tool->worldPosition());
  } else {
    useTool(static_cast<ItemKind>(tool->tag()));
  }
  tool->removeFromParent();
}

void GameCharlesLayer::useTool(ItemKind kind) {
  if (const char* sound = ruleOf(kind).sound) sounds().playEffect(sound);
  // Kinds up to kChargedShot go to the plane; the rest become items, the laser from the left edge
  // at mid-height.
  if (kind <= kChargedShot) return plane_->addItem(kind);
  addItemMainLayer(kind, kind == kLaser ? Vec2(0, windowHeight() / 2) : plane_->position());
}

void GameCharlesLayer::gameOver() {
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  addChildAt(effects().npcHeadDeath({255, 56, 0}), plane_->position(), kDeathZ)->setScale(0.5f);
  plane_->setVisible(false);
  dead_ = true;
  stopAllTimers();
  while (!items_.empty()) removeItemHeart(items_.front());
  run(sequence(delay(0.5f), call([this] { offerContinue(); })));
}

void GameCharlesLayer::offerContinue() {
  if (canContinue()) {
    continueOrFinish([this] { Resurrec(); });
    plane_->setVisible(true);
  } else {
    showResult();
    sounds().stopAllEffects();
  }
}

void GameCharlesLayer::Resurrec() {
  dead_ = false;
  plane_->setCanMove(true);  // a turret that went with the death never gives movement back
  startSchedules();
  for (Stone* stone : std::vector(stones_)) {
    if (!areWithin(*stone, *plane_, kReviveClears)) continue;
    stone->run(sequence(scaleTo(0.1f, 0), removeSelf()));
    // Out of the list before it has shrunk, so it cannot kill the revived plane; it adds no score.
    std::erase(stones_, stone);
  }
  showRevival(*plane_, plane_->size().centre());
}

}  // namespace mv::ball_dodger
