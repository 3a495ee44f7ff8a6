/*
 * Lays pick-ups on new blocks and finds the one that the hopper reaches. countStep() runs both
 * timers down, and maybePlaceOn() reads them whenever a suitable block is made. pickups_ keeps its
 * own reference to each item, taken or not, until takeNear() sees it well above the window.
 */
#include "games/timing/cube_stairs/Pickups.h"

#include "games/timing/cube_stairs/Hover.h"
#include "shell/play/Kit.h"

namespace mv::cube_stairs {
namespace {
constexpr float kStepSeconds = 1.f / 60;
constexpr float kReach = 20;       // px
constexpr float kGoneAbove = 100;  // px over the top of the window
}  // namespace

void Pickups::countStep() {
  orangeCooldown_ -= kStepSeconds;
  pickupDelay_ -= kStepSeconds;
}

void Pickups::maybePlaceOn(Block& block) {
  // The delay is never set again, so it holds back pick-ups only for the first 3 s of updates. The
  // rows built at the start get none.
  if (pickupDelay_ >= 0) return;
  if (orangeCooldown_ < 0 && randomInt(1, 5) <= 2) {
    Sprite* orange = place(block, "image/Qubes/Qubes_collect_2.png", kOrange);
    orange->addChildAt(makeSkeleton("chengzi_faguang"), orange->localBox().centre(), -1)
        ->setName("chengziEffect");
    // A star is tried only if no orange was placed, and a watermelon only if no star was, so a
    // block gets one item at most.
    restartOrangeCooldown();
  } else if (randomInt(1, 50) == 1) {
    place(block, kStarPicture, kStar);
  } else if (randomInt(1, 100) <= 2) {
    place(block, kWatermelonPicture, kWatermelon);
  }
}

Sprite* Pickups::place(Block& block, const char* picture, Item kind) {
  Sprite* pickup = make<Sprite>(picture);
  block.carry(pickup, kind);
  pickup->run(goodsAction());
  addShadow(*pickup, 0.8f);
  pickups_.emplace_back(pickup);
  return pickup;
}

Sprite* Pickups::takeNear(Vec2 worldPoint) {
  for (auto entry = pickups_.begin(); entry != pickups_.end(); ++entry) {
    Sprite& pickup = **entry;
    const Rect box = pickup.worldBox();
    // Taken items stay in the list, hidden, so visibility is what keeps them from being taken
    // twice.
    if (pickup.visible() && box.centre().distanceTo(worldPoint) < kReach) {
      pickup.setVisible(false);
      return &pickup;
    }
    if (box.bottom() > windowHeight() + kGoneAbove) {
      pickup.removeFromParent();
      pickups_.erase(entry);
      // Erasing invalidates the iterator, so the loop ends here and any other item that is out
      // goes in a later call.
      break;
    }
  }
  return nullptr;
}

}  // namespace mv::cube_stairs
