/*
 * Builds one piece of trunk from a body, a branch that is shown or hidden, and now and then a
 * melon. setBranch() can be called again and again on the same piece, which is how the trunk
 * reuses it and clears it after a lost run.
 */
#include "games/timing/lumberjack/TreeNode.h"

#include "shell/play/Kit.h"

namespace mv::lumberjack {
namespace {
constexpr float kBranchOverlap = 14;  // px
constexpr int kMelonPercent = 10;
constexpr Vec2 kMelonFromBark{26, 22};
constexpr float kFlightSeconds = 0.5f;
}  // namespace

TreeNode::TreeNode() : branch_(make<Sprite>(themed("image/TimberMan/theme_%s/TimberMan_Cactus_3.png"))) {
  Sprite* body = addChild(make<Sprite>(themed("image/TimberMan/theme_%s/TimberMan_Cactus_2.png")));
  body->setName("body");
  addChild(branch_, 1)->setName("branch");
  // The size is that of the body alone, since the trunk is stacked by this height.
  setSize(body->size());
}

void TreeNode::setBranch(TreeBranchDirection direction) {
  // A melon from the piece's last use goes first, even if the new piece is bare.
  if (melon_) std::exchange(melon_, nullptr)->removeFromParent();
  hasBranch_ = direction;
  branch_->setVisible(direction != TreeBranchDirection::None);
  if (direction == TreeBranchDirection::None) return;

  const float side = signOf(direction);
  branch_->setScaleX(side);
  // With a body 100 wide and a branch 80 wide, the centre of the branch lies at 50 + 40 - 14 = 76,
  // or at -76 on the left.
  branch_->setX(side * (width() / 2 + branch_->width() / 2 - kBranchOverlap));
  if (randomInt(1, 100) <= kMelonPercent) {
    const Vec2 onBranch{side * (width() / 2 + kMelonFromBark.x), kMelonFromBark.y};
    melon_ = addChildAt(make<Sprite>(kWatermelonPicture), onBranch, 2);
  }
}

void TreeNode::flyAway(TreeBranchDirection choppedFrom) {
  // The piece flies to the side opposite the lumberjack: chopped from the left, it goes two window
  // widths to the right.
  const float away = -signOf(choppedFrom);
  run(together(rotateBy(kFlightSeconds, away * 180), moveBy(kFlightSeconds, {away * 2 * windowWidth(), 0})));
}

}  // namespace mv::lumberjack
