/*
 * Sends darts, missiles and pick-ups across the window from named timers, and answers which of
 * them a box touches. The score sets the stage, which starts further timers and shortens the
 * darts' crossing time. Each thing is put outside an edge, or for a missile announced just inside
 * it, and crosses and removes itself by its own actions. Hazards, watermelons and stars are kept
 * in separate lists, and the touch queries search only those.
 */
#include "games/action/dart_dodger/Traffic.h"

#include "engine/layout/Layout.h"
#include "engine/nodes/FrameAnimation.h"
#include "games/action/dart_dodger/Darts.h"
#include "shell/play/Kit.h"

namespace mv::dart_dodger {
namespace {

constexpr float kPointsPerStage = 30;
constexpr int kBigDartStage = 1;
constexpr int kGroupStage = 2;
constexpr int kTossStage = 3;
constexpr float kDartTimeGain = 0.1f;  // s a stage
constexpr float kLeastDartTime = 1.5f;
constexpr float kDeadlyShare = 0.8f;  // of a hazard's size
constexpr float kGroupWidth = 264;
constexpr float kGroupSeconds = 2;
constexpr Size kMissileFrame{90, 90};
constexpr float kFrameSeconds = 0.1f;
constexpr int kWarningAnimation = 9;

bool evenChance() { return randomInt(0, 1) == 1; }

// The sign of the way that a thing crosses: 1 is from left to right.
float randomHeading() { return evenChance() ? 1 : -1; }

// Keeps 100 px clear of the window's top and bottom.
float randomLane() { return randomInt(100, static_cast<int>(windowHeight()) - 100); }

// So far outside the edge that a thing with this heading comes in by.
float entryX(float heading, float outside) { return heading > 0 ? -outside : windowWidth() + outside; }

// One full turn a second, clockwise when crossing to the right.
Action spin(float heading) { return rotateBy(10, heading * 3600); }

// The dart lingers beyond the far edge until its spin has ended.
void setDartsAction(Vec2 travel, float seconds, Node& dart, float heading) {
  dart.run(sequence(delay(randomInt(1, 2)), together(moveBy(seconds, travel), spin(heading)), removeSelf()));
}

std::string warningFrame(int number) {
  return format("image/iWannaFly/iWannaFly_jinggao_01000%d.png", number);
}

void flashWarning(Node& warning, int firstFrame) {
  // Ends the earlier flashing under this number first, or both animations would go on setting the
  // picture.
  warning.stopAction(kWarningAnimation);
  warning.run(forever(animateFrames(kFrameSeconds, {warningFrame(firstFrame), warningFrame(firstFrame + 1)})),
              kWarningAnimation);
}

Sprite* firstTouching(const NodeList<Sprite>& pickUps, const Rect& box) {
  return pickUps.first([&](const Node& pickUp) { return pickUp.box().intersects(box); });
}

}  // namespace

void Traffic::startSpawning(int stage) {
  static constexpr struct {
    const char* name;
    float interval;  // s
    int fromStage;
    void (Traffic::*spawn)();
  } kSpawners[] = {
      {"watermelons", 4, 0, &Traffic::addGold},
      {"small darts", 2, 0, &Traffic::addDartsS},
      {"missiles", 8, 0, &Traffic::addGuided},
      {"stars", 5, 0, &Traffic::addStar},
      {"big darts", 2.5f, kBigDartStage, &Traffic::addDartsB},
      {"groups", 5, kGroupStage, &Traffic::addDartsG},
  };
  for (const auto& spawner : kSpawners) {
    // Runs again at each new stage, so a timer that is already going is left alone and keeps its
    // rhythm.
    if (stage < spawner.fromStage || hasTimer(spawner.name)) continue;
    every(spawner.interval, spawner.name, [this, spawn = spawner.spawn] { (this->*spawn)(); });
  }
}

void Traffic::setStage(float score) {
  // Rounds down: a score of 95 gives stage 3. A score that stays within the stage, or falls,
  // changes nothing.
  const int reached = static_cast<int>(score / kPointsPerStage);
  if (reached <= stage_) return;
  stage_ = reached;
  dartTime_ = std::max(dartTime_ - kDartTimeGain, kLeastDartTime);
  startSpawning(stage_);
}

void Traffic::restart() {
  darts_.removeAll();
  golds_.removeAll();
  // Stage 2 is enough for all six spawners, whatever stage was reached. The stage and the crossing
  // time are kept, and so are the stars in play.
  startSpawning(kGroupStage);
}

Node* Traffic::hazardAt(const Rect& box) const {
  return darts_.first([&](const Node& hazard) {
    // World positions are needed because the pieces of a group have positions relative to the
    // group. A hazard 100 px wide counts as 80 px.
    return Rect::around(hazard.worldPosition(), hazard.size() * kDeadlyShare).intersects(box);
  });
}

Sprite* Traffic::watermelonAt(const Rect& box) const { return firstTouching(golds_, box); }

Sprite* Traffic::starAt(const Rect& box) const { return firstTouching(stars_, box); }

void Traffic::addDart(const char* file, Tag tag, float windowsCrossed) {
  Darts* dart = addChild(make<Darts>(themed("image/iWannaFly/theme_%s/") + file), 0, tag);
  darts_.add(dart);
  // Half of the darts sink by 200 to 300 px on their way; the others keep their height.
  const int drift = evenChance() ? -randomInt(200, 300) : 0;
  dart->setY(randomLane());
  // Must follow setY(), since a toss starts from its own height below the window.
  if (stage_ >= kTossStage && evenChance()) dart->tossFromBelow();

  const float heading = randomHeading();
  dart->setX(entryX(heading, dart->width()));
  setDartsAction({heading * windowsCrossed * windowWidth(), drift}, dartTime_, *dart, heading);
}

void Traffic::addDartsG() {
  const float heading = randomHeading();
  Layout* group = addChild(make<Layout>(themed("theme/iWannaFly/%s/iWannaFly_daoju.csb")));
  // The group's origin is its left edge, so it starts at -264 or at the window's width, and the
  // move takes it fully out on the other side.
  group->setPosition({heading > 0 ? -kGroupWidth : windowWidth(), randomLane()});
  for (Node* piece : group->children()) {
    piece->setTag(kGroupPiece);
    darts_.add(piece)->run(spin(heading));
  }
  // The pieces leave `darts_` only by leaving their own parent.
  group->run(sequence(moveBy(kGroupSeconds, {heading * (windowWidth() + kGroupWidth), 0}),
                      call([group] { group->removeAllChildren(); }), removeSelf()));
}

// The warning and the missile are drawn for the right edge, and mirrored for the left.
void Traffic::addGuided() {
  sounds().playEffect("music/Fly_Warning.mp3");
  const float heading = randomHeading();
  Sprite* warning = addChild(make<Sprite>(warningFrame(1)));
  warning->setPosition({entryX(heading, -warning->width() / 2), randomLane()});
  // Also stores the heading for launchMissile(), which reads it back from the sign of the scale.
  warning->setScaleX(-heading);
  flashWarning(*warning, 1);
  // The second pair of pictures flashes for the last 0.3 s, and the missile comes after 1 s. It is
  // launched before the warning is removed because it takes its place and direction from it.
  warning->run(sequence(delay(0.7f), call([warning] { flashWarning(*warning, 3); }), delay(0.3f),
                        call([this, warning] { launchMissile(*warning); }), removeSelf()));
}

void Traffic::launchMissile(const Node& warning) {
  constexpr char kStrip[] = "image/iWannaFly/iWannaFly_daodan0001.png";
  sounds().playEffect("music/ZigRush/Rolling_warning.mp3");
  const float heading = -warning.scaleX();
  Sprite* missile = addChild(make<Sprite>(kStrip, Rect({}, kMissileFrame)), 0, kMissile);
  darts_.add(missile);
  // Starts 100 px back from the warning, towards the edge that it comes in by.
  missile->setPosition(warning.position() - Vec2(heading * 100, 0));
  missile->setScaleX(warning.scaleX());
  addParticles(*missile, "image/iWannaFly/iWannaFly_daodan_tuowei.plist", kMissileFrame.centre(), -1);
  missile->run(forever(animateFrames(kFrameSeconds, kStrip, stripOf(4, kMissileFrame))));
  // Moves at one window's width a second, beside the endless animation, which could not share a
  // sequence with it.
  missile->run(sequence(moveBy(1.5f, {heading * 1.5f * windowWidth(), 0}), removeSelf()));
}

void Traffic::addGold() { golds_.add(addPickUp(kWatermelonPicture)); }

void Traffic::addStar() { stars_.add(addPickUp(kStarPicture)); }

Sprite* Traffic::addPickUp(const char* picture) {
  const float heading = randomHeading();
  Sprite* pickUp = addChild(make<Sprite>(picture));
  pickUp->setPosition({entryX(heading, pickUp->width()), randomLane()});
  pickUp->run(bobbing(0.5f, 50));
  // Runs together with the bobbing, which goes on during the wait of 2 to 3 s outside the window
  // as well as on the way across.
  pickUp->run(sequence(delay(randomInt(2, 3)), moveBy(4, {heading * 1.5f * windowWidth(), 0}), removeSelf()));
  return pickUp;
}

}  // namespace mv::dart_dodger
