/*
 * Builds, scrolls and prunes the chain of boxes. scroll lowers the whole node, so standing boxes
 * keep their places within it, while tests against the window use world positions. It adds a box
 * at the top and drops one at the bottom as the ends pass their limits. The list runs from oldest
 * to newest, which is also from lowest to highest, and the searches rely on that order.
 */
#include "games/action/winding_path/Path.h"

#include "games/action/winding_path/ZigRushLayer.h"
#include "shell/play/Kit.h"

namespace mv::winding_path {
namespace {

constexpr int kFirstBoxZ = 20000;  // each later box is behind the one before
constexpr int kBoxesAtStart = 20;
constexpr float kOverlap = 1;        // px each way between neighbours, so that no seam shows
constexpr float kBuiltUpTo = 1.1f;   // window heights
constexpr float kCrumblesAt = 0.3f;  // window heights
constexpr float kLookAhead = 315;    // px above the foot, beyond which no box is tested
constexpr float kItemReach = 45;     // px
constexpr float kItemHover = 30;     // px above the middle of its box

constexpr Color kPalette[] = {{240, 151, 50},  {218, 213, 71},  {147, 220, 78},  {57, 199, 176},
                              {65, 170, 225},  {134, 117, 218}, {218, 117, 187}, {218, 186, 117},
                              {227, 113, 107}, {145, 145, 145}};

Node* makeItem(ItemKind kind) {
  Node* item = make<Node>();
  item->setTag(static_cast<int>(kind));
  item->addChild(make<Sprite>("image/ZigRush/Sp_ZzYinZi01.png"), 1)
      ->run(forever(sequence(scaleTo(0.8f, 0.8f), scaleTo(0.8f, 1))));

  Sprite* picture =
      item->addChildAt(make<Sprite>(kind == ItemKind::Star ? kStarPicture : kWatermelonPicture), {0, 3}, 1);
  picture->setScale(0.1f);
  picture->run(sequence(delay(0.13f), scaleTo(0.08f, 1.4f), scaleTo(0.05f, 0.7f), scaleTo(0.04f, 1),
                        call([picture] { picture->run(bobbing(0.8f, 10)); })));
  return item;
}

}  // namespace

Path::Path() {
  boxes_.push_back(addChildAt(Box::infoFirstBox(), windowCentre() + Vec2(0, 200), kFirstBoxZ));
  for (int i = 0; i < kBoxesAtStart; ++i) addNewBox();
}

// A box that has already been dropped from the list also answers none.
Box* Path::after(const Box& box) const {
  auto place = std::ranges::find(boxes_, &box);
  return place == boxes_.end() || ++place == boxes_.end() ? nullptr : *place;
}

void Path::addNewBox() {
  Box& last = *boxes_.back();
  // Near either side of the window the turn is forced inward; between the limits the last box
  // keeps the turn it has. In a window 640 wide the limits are 576 and 128.
  if (last.x() > windowWidth() / 10 * 9) last.setTurn(Turn::UpLeft);
  if (last.x() < windowWidth() / 5) last.setTurn(Turn::UpRight);

  Box* box = Box::infoBox();
  // Half the size of the top picture, less the overlap: a top of 100 by 60 gives a stride of 49 by
  // 29.
  Vec2 stride = box->top().size().centre() - Vec2(kOverlap, kOverlap);
  if (last.turn() == Turn::UpLeft) stride.x = -stride.x;
  boxes_.push_back(addChildAt(box, last.position() + stride, kFirstBoxZ - ++boxesMade_));
}

void Path::scroll(float distance) {
  shift({0, -distance});
  if (boxes_.back()->worldPosition().y < kBuiltUpTo * windowHeight()) addNewBox();
  if (boxes_.front()->worldPosition().y < kCrumblesAt * windowHeight()) dropOldestBox();
}

void Path::dropOldestBox() {
  Box* box = boxes_.front();
  box->run(
      sequence(moveBy(0.5f, {0, -windowHeight() / 2}), call([box] { ZigRushLayer::nodeMoveEnd(*box); })));
  // Off the list at once, while it is still falling, so the runner can no longer stand on it.
  boxes_.erase(boxes_.begin());
}

Box* Path::boxUnder(Vec2 foot) const {
  Box* furthest = nullptr;
  for (Box* box : boxes_) {
    // The boxes rise along the list, so the first one too high ends the search.
    if (box->worldPosition().y >= foot.y + kLookAhead) break;
    // The origin is the top corner, so a box whose origin is not above the foot can't bear it.
    // Where two boxes overlap, the later match replaces the earlier.
    if (box->worldPosition().y > foot.y && box->bears(foot)) furthest = box;
  }
  return furthest;
}

void Path::throwItem(ItemKind kind, Box& box) {
  sounds().playEffect("music/ZigRush/Rolling_throw.mp3");
  Sprite& top = box.top();
  items_.emplace_back(top.addChildAt(makeItem(kind), top.size().centre() + Vec2(0, kItemHover), 1));
}

Node* Path::reachItem(Vec2 runner) {
  for (auto place = items_.begin(); place != items_.end(); ++place) {
    Node* item = *place;
    const Vec2 position = item->worldPosition();
    const bool missed = position.y < kCrumblesAt * windowHeight();
    if (missed || position.distanceTo(runner) < kItemReach) {
      // A missed item leaves the list too and ends the call, so at most one item is dealt with in
      // a step.
      items_.erase(place);
      return missed ? nullptr : item;
    }
  }
  return nullptr;
}

void Path::changeColor() {
  if (++colourIndex_ == std::ssize(kPalette)) colourIndex_ = 1;
  for (Box* box : boxes_) {
    for (Node* face : box->children()) face->run(tintTo(1, kPalette[colourIndex_]));
  }
}

}  // namespace mv::winding_path
