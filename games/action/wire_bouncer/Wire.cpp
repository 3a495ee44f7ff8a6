/*
 * Lays a row of blocks, moves it left and refills it. checkBaseNodeMove shifts the whole node,
 * takes blocks off the left end and, when the right end comes near, calls extend ten times; extend
 * chooses gap and height, and furnish places the items. Items are children of the wire, not of
 * their blocks, so whatever moves a block by itself must move its items too. An x of the window
 * differs from one of the wire by the wire's own x.
 */
#include "games/action/wire_bouncer/Wire.h"

#include "shell/play/Kit.h"

namespace mv::wire_bouncer {
namespace {

constexpr float kBlockWidth = WireBlock::kSize.width;
constexpr float kLevelY = 480;
constexpr float kSpeed = 10;      // px a step
constexpr float kDropAtX = -150;  // of the window
constexpr float kExtendAtX = 800;
constexpr int kBlocksAtATime = 10;
constexpr float kItemScale = 0.8f;
constexpr float kClearedReach = 2.5f * kBlockWidth;

// Chances in a hundred.
constexpr int kGapChance = 21;
constexpr int kStepChance = 11;
constexpr int kItemChance = 51;
constexpr int kPairChance = 21;

// Draws 0 to 99, so a chance of 21 holds for 0 to 20.
bool happens(int chance) { return random48() % 100 < chance; }
bool heads() { return random48() % 2 == 1; }

Action dip() { return sequence(moveBy(0.1f, {0, -5}), moveBy(0.1f, {0, 5})); }

}  // namespace

Wire::Wire() {
  bag_.Add(kObstacle, 8);
  bag_.Add(kStar, 1);
  bag_.Add(kWatermelon, 1);
  // The first ten stand level, without gaps or items, at 0, 138 and so on to 1242.
  for (int i = 0; i < kBlocksAtATime; ++i) addBlock({i * kBlockWidth, kLevelY});
}

void Wire::checkBaseNodeMove() {
  shift({-kSpeed, 0});
  while (blocks_.front()->x() + x() <= kDropAtX) {
    blocks_.front()->removeFromParent();
    blocks_.erase(blocks_.begin());
    // The new first block must forget the one just removed, or it would go on pointing to it.
    blocks_.front()->setLastWireBlock(nullptr);
  }
  if (blocks_.back()->x() + x() > kExtendAtX) return;
  for (int i = 0; i < kBlocksAtATime; ++i) extend();
}

WireBlock& Wire::addBlock(Vec2 position) {
  const std::string picture = themed("image/universal/theme_%s/universal_Floor_2.png");
  WireBlock* block = addChildAt(WireBlock::createBlock(picture), position);
  // Only to look at: it hangs under the block and dips with it.
  block->addChildAt(makeSprite(themed("image/WireBounce/theme_%s/WireBounce_keel.png"), {0, 1}), {0, 1}, -1);
  return *blocks_.emplace_back(block);
}

// A block with two items is always followed by somewhere to land.
void Wire::extend() {
  const WireBlock& last = *blocks_.back();
  const bool afterPair = last.getCollideCount() == 2;
  const bool gap = happens(kGapChance) && !afterPair;
  float y = kLevelY;
  if (happens(kStepChance)) y += heads() ? WireBlock::kSize.height : -WireBlock::kSize.height;

  // A gap sets the middles 276 px apart, which leaves a hole one block wide.
  WireBlock& block = addBlock({last.x() + (gap ? 2 : 1) * kBlockWidth, y});
  block.setLastWireBlock(blocks_[blocks_.size() - 2]);
  if (happens(kItemChance)) furnish(block, !afterPair && !gap);
}

// Only a block with a clear approach has anything at its left end.
void Wire::furnish(WireBlock& block, bool clear) {
  const bool pair = happens(kPairChance) && clear && block.y() == kLevelY;
  block.setCollideCount(pair ? 2 : 1);

  Sprite& first = addItem(block);
  const bool atLeft = pair || (heads() && clear);
  // Puts the item flush with one end of the block: one 38 wide stands 50 px from the middle. In a
  // pair the first is at -50 and the second beside it at -12.
  const float fromCentre = (kBlockWidth - first.width()) / 2;
  first.setX(block.x() + (atLeft ? -fromCentre : fromCentre));
  if (pair) addItem(block).setX(first.x() + first.width());
}

Sprite& Wire::addItem(const WireBlock& block) {
  const int kind = bag_.Next();
  const std::string picture = kind == kStar ? kStarPicture
                              : kind == kWatermelon
                                  ? kWatermelonPicture
                                  : themed("image/universal/theme_%s/universal_Obstacle.png");
  Sprite* item = addChildAt(makeSprite(picture, {0.5f, 0}), {block.x(), block.top()});
  item->setScale(kItemScale);
  if (kind != kObstacle) {
    item->setTag(kind == kStar ? kStarTag : kWatermelonTag);
    item->run(bobbing(1, 20));
  }
  return *items_.emplace_back(item);
}

WireBlock* Wire::blockAt(float windowX) const {
  WireBlock* nearest = blockNearest(windowX);
  // The blocks are equally wide, so if the nearest doesn't reach this x, none does.
  return nearest && nearest->spans(windowX - x()) ? nearest : nullptr;
}

WireBlock* Wire::blockNearest(float windowX) const {
  const auto distance = [&](const WireBlock* block) { return std::abs(block->x() + x() - windowX); };
  WireBlock* nearest = nullptr;
  for (WireBlock* block : blocks_) {
    if (!nearest || distance(block) <= distance(nearest)) nearest = block;
  }
  return nearest;
}

void Wire::stamp(WireBlock& block) {
  block.setPicture(themed("image/universal/theme_%s/universal_Floor_3.png"));
  block.run(dip());
  for (Sprite* item : items_) {
    if (block.spans(item->x())) item->run(dip());
  }
}

void Wire::removeItem(Sprite& item) {
  // Off the list before it leaves the wire, since the list holds plain pointers.
  std::erase(items_, &item);
  item.removeFromParent();
}

void Wire::clearAround(float windowX) {
  std::erase_if(items_, [&](Sprite* item) {
    if (item->tag() == kWatermelonTag || std::abs(item->x() + x() - windowX) > kClearedReach) return false;
    item->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0), removeSelf()));
    // Off the list at once, so a popping item can't be hit during the 0.3 s that it takes to
    // vanish.
    return true;
  });
}

void Wire::slide(float distance) {
  // Moves the children and leaves the wire's own x alone. Items that clearAround has popped are
  // off the list and don't slide.
  const Action move = moveBy(0.1f, {distance, 0});
  for (WireBlock* block : blocks_) block->run(move);
  for (Sprite* item : items_) item->run(move);
}

}  // namespace mv::wire_bouncer
