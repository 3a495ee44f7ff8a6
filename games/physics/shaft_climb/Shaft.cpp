/*
 * Loads the stage layouts around a given height and turns their tagged parts into walls, blades
 * and pick-ups. keepLinesAround() drives it: addLineBlock() builds a line that is lacking and
 * passes its parts to dress(), and lines more than one away are dropped. A line that comes back
 * has the same stage, remembered in stageIds_, but draws its pick-ups afresh from the bag that all
 * lines share.
 */
#include "games/physics/shaft_climb/Shaft.h"

#include "engine/layout/Layout.h"
#include "engine/nodes/NineSlice.h"
#include "games/physics/shaft_climb/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::shaft_climb {
namespace {

constexpr int kLineTagBase = 1000;
constexpr int kSlideAction = 1;
constexpr float kSlideLength = 1000;  // px; a wall turns the blade long before that
constexpr float kSlideSeconds = 5;
constexpr float kFloorInset = 85;  // px off the picture's height
constexpr float kFloorBorder = 50;
constexpr float kFarthestSpot = 100000;  // px
constexpr char kSceneryName[] = "Text_1";

enum Draw { kNothing, kStarDraw, kWatermelonDraw };

void slide(Node& blade, float direction) {
  // Stops only the slide, by its number, so the blade's spin goes on. The new slide covers 1000 px
  // in 5 s, or 200 px/s.
  blade.stopAction(kSlideAction);
  blade.run(moveBy(kSlideSeconds, {direction * kSlideLength, 0}), kSlideAction);
}

void attachFloatingCircle(Node& node, Masks masks) {
  // The game switches gravity on while the climber flies, and these bodies must not fall with it.
  attachBody(node, Shape::circle(node.width() / 2), masks)->feelsGravity = false;
}

// The body has the picture's width and height exchanged, so the picture has to be square.
void dressWall(Sprite& wall) {
  wall.setPicture(themed("image/hellycopter/%s/Up_01.png"));
  attachBody(wall, Shape::edgeBox({wall.height(), wall.width()}), kFixedHazard);
}

void dressBlade(Sprite& blade, Masks masks) {
  blade.setPicture(themed("image/universal/theme_%s/universal_Obstacle_1.png"));
  blade.run(forever(rotateBy(0.1f, 45)));
  attachFloatingCircle(blade, masks);
}

void addFloor(Node& line) {
  for (const float anchorX : {1.f, 0.f}) {
    Node* earth = line.addChild(make<NineSlice>(themed("image/universal/theme_%s/universal_Floor_1.png")));
    earth->setAnchor({anchorX, 0.5f});
    const Size size{2 * windowWidth(), earth->height() - kFloorInset};
    attachBody(*earth, Shape::edgeBox(size, kBodyMaterial, kFloorBorder), kFloor);
    line.addChildAt(makeSprite(themed("image/universal/theme_%s/universal_Floor_2.png"), {anchorX, 1}),
                    {0, earth->height() / 2});
  }
}

}  // namespace

Shaft::Role Shaft::roleOf(int tag) {
  if (tag >= 10000) return Role::PickupSpot;
  // 9999 has to be caught here, or it would count as a fixed blade. So 999 is a wall, 1499 slides
  // and 1500 stays in place.
  if (tag < 1000 || tag == 9999) return Role::Wall;
  return tag < 1500 ? Role::SlidingBlade : Role::FixedBlade;
}

std::string Shaft::layoutOf(int stage) {
  return themed("theme/tower/%s/") + format("tower_guanqia%d.csb", stage);
}

void Shaft::onContactWallAndGird(const Node& wall, Node& blade) {
  // All lines stand at the same x, so the comparison also holds for a wall and a blade of
  // different lines. A wall at 50 sends a blade at 200 to the right.
  slide(blade, wall.x() < blade.x() ? 1 : -1);
}

Shaft::Shaft() {
  pickupBag_.Add(kNothing, 7);
  pickupBag_.Add(kStarDraw, 2);
  pickupBag_.Add(kWatermelonDraw, 1);
  stageIds_[1] = randomInt(1, 2);  // the two that leave room for the floor
  stageIds_[2] = randomInt(3, 11);
  // Building a line reads its stage and draws from the bag, so both have to be filled before this
  // call.
  keepLinesAround(0);
}

void Shaft::keepLinesAround(float y) {
  const int current = lineAt(y);
  for (int number = std::max(current - 1, 1); number <= current + 1; ++number) {
    if (!lines_.contains(number)) addLineBlock(number);
  }
  std::erase_if(lines_, [current](const auto& entry) {
    const bool far = std::abs(entry.first - current) > 1;
    if (far) entry.second->removeFromParent();
    return far;
  });
}

int Shaft::getStageId(int line) {
  if (!stageIds_.contains(line)) stageIds_[line] = randomInt(1, kStageCount);
  return stageIds_[line];
}

std::optional<Vec2> Shaft::pickupSpotNearest(Vec2 place) const {
  std::optional<Vec2> nearest;
  for (const auto& [number, line] : lines_) {
    for (const Node* part : line->children()) {
      if (roleOf(part->tag()) != Role::PickupSpot) continue;
      const Vec2 spot = line->position() + part->position();
      // A marker counts whether or not it drew a pick-up. The result stays empty if no loaded line
      // has a marker nearer than the limit.
      if (spot.distanceTo(place) < (nearest ? nearest->distanceTo(place) : kFarthestSpot)) nearest = spot;
    }
  }
  return nearest;
}

void Shaft::addLineBlock(int number) {
  Node* line = addChild(make<Layout>(layoutOf(getStageId(number))), 0, kLineTagBase + number);
  line->setPosition({windowWidth() / 2, (number - 1) * kLineHeight});
  for (Node* part : line->children()) {
    if (part->name() != kSceneryName) dress(*part);
  }
  if (number == 1) addFloor(*line);
  lines_[number] = line;
}

void Shaft::dress(Node& part) {
  const Role role = roleOf(part.tag());
  if (role == Role::PickupSpot) return drawPickup(part);
  // Walls and blades need a picture to dress; a part that is no sprite stays as the layout has it.
  auto* sprite = dynamic_cast<Sprite*>(&part);
  if (!sprite) return;
  if (role == Role::Wall) return dressWall(*sprite);
  dressBlade(*sprite, role == Role::SlidingBlade ? kSlidingBlade : kFixedHazard);
  if (role == Role::SlidingBlade) slide(part, 1);
}

void Shaft::drawPickup(Node& spot) {
  // The first draw decides on a star and the second on a watermelon, so a spot without a star uses
  // up two items of the bag.
  const bool star = pickupBag_.Next() == kStarDraw;
  if (!star && pickupBag_.Next() != kWatermelonDraw) return;
  Node* pickup =
      spot.parent()->addChildAt(make<Sprite>(star ? kStarPicture : kWatermelonPicture), spot.position());
  attachFloatingCircle(*pickup, star ? kStar : kWatermelon);
  pickup->run(bobbing(1, 20));
}

}  // namespace mv::shaft_climb
