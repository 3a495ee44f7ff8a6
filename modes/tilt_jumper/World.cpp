#include "modes/tilt_jumper/World.h"

#include <optional>

#include "shell/play/Kit.h"

namespace mv::tilt_jumper {
namespace {

constexpr int kOpeningPlatforms = 15;
constexpr float kBaseY = 100;
constexpr float kSpacingStep = 0.5f;  // px with each new platform
constexpr float kSpacingLimit = 380;
constexpr int kLastSlot = 50;     // the places across the window count from 0
constexpr float kEdgeMargin = 4;  // px
constexpr int kPlatformZ = 1;
constexpr int kItemZ = 5;

constexpr float kRevivalHeight = 300;  // px up the window
constexpr Vec2 kRevivalOffset{50, -85};

// What a new platform is, and what comes with it. The rows are equally likely.
struct Lot {
  Platform::Kind platform = Platform::Kind::Plain;
  std::optional<Item::Kind> item;
  int itemOneIn = 1;  // a draw decides, unless it is 1
  bool breakingTwin = false;
};

constexpr Lot kLots[] = {
    {.item = Item::Kind::Spring},
    {.platform = Platform::Kind::Slow},
    {.platform = Platform::Kind::Fast},
    {},
    {.item = Item::Kind::BigSpring, .itemOneIn = 3},
    {.item = Item::Kind::Star},
    {.item = Item::Kind::Star},
    {.item = Item::Kind::Propeller, .itemOneIn = 2},
    {.item = Item::Kind::Watermelon},
    {.item = Item::Kind::Rocket, .itemOneIn = 3},
    {.breakingTwin = true},
};

float slotX(int slot) {
  return kEdgeMargin + (windowWidth() - Platform::boxSize().width - 2 * kEdgeMargin) * slot / kLastSlot;
}

int anySlot() { return getRandomNumber(0, kLastSlot + 1); }

// The first platform is in the middle. The second is off to one side, so that nobody climbs without
// steering. Each takes its draw all the same.
int openingSlot(int index) {
  constexpr int kThird = 17;
  const int drawn = anySlot();
  if (index == 0) return kLastSlot / 2;
  if (index == 1)
    return randomInt(0, 1) == 0 ? getRandomNumber(0, kThird) : getRandomNumber(2 * kThird, kLastSlot + 1);
  return drawn;
}

bool hasScrolledAway(const Node& thing) { return thing.worldPosition().y <= -thing.height(); }

}  // namespace

void World::CreateTilesFirst() {
  for (int i = 0; i < kOpeningPlatforms; ++i) {
    addPlatform(Platform::Kind::Plain, {slotX(openingSlot(i)), kBaseY + spacing_ * i});
  }
}

void World::CreateTiles() {
  spacing_ = std::min(spacing_ + kSpacingStep, kSpacingLimit);
  const Vec2 place{slotX(anySlot()), platforms().back()->y() + spacing_};
  const Lot& lot = kLots[getRandomNumber(0, std::ssize(kLots))];

  // Only one of each moving kind is about at a time.
  const Platform& platform = addPlatform(has(lot.platform) ? Platform::Kind::Plain : lot.platform, place);
  if (lot.item && (lot.itemOneIn == 1 || getRandomNumber(0, lot.itemOneIn) == 0))
    addItem(*lot.item, platform);
  if (lot.breakingTwin) addBreakingTwin(platform);
}

Platform& World::addPlatform(Platform::Kind kind, Vec2 position) {
  return *platforms_.add(addChildAt(make<Platform>(kind), position, kPlatformZ));
}

void World::addItem(Item::Kind kind, const Platform& platform) {
  Item* item = items_.add(addChild(make<Item>(kind), kItemZ));
  item->setPosition(platform.standPoint() - Vec2(item->width() / 2, 0));
}

void World::addBreakingTwin(const Platform& sibling) {
  const float middle = windowWidth() / 2;
  const int offset = randomInt(150, 250);
  addPlatform(Platform::Kind::Breaking, {middle + (sibling.x() >= middle ? -offset : offset), sibling.y()});
}

bool World::has(Platform::Kind kind) const {
  return platforms_.first([kind](const Platform& platform) { return platform.kind() == kind; });
}

void World::step() {
  for (Platform* platform : platforms()) {
    platform->patrol();
    if (!hasScrolledAway(*platform)) continue;
    platform->removeFromParent();
    CreateTiles();
  }
  for (Item* item : items()) {
    if (hasScrolledAway(*item)) item->removeFromParent();
  }
}

Vec2 World::revivalPoint() const {
  const Platform* above = platforms_.first([](const Platform& platform) {
    return platform.kind() == Platform::Kind::Plain && platform.worldPosition().y > kRevivalHeight;
  });
  return above ? above->position() + kRevivalOffset : worldToLocal({windowWidth() / 2, kRevivalHeight});
}

}  // namespace mv::tilt_jumper
