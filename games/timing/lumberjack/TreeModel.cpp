/*
 * Keeps the trunk as a queue of pieces whose number stays the same: each one taken from the bottom
 * is matched by one grown at the top. A chopped piece stays in the holder while it flies off and
 * is later used again. Only the lowest piece is animated, and update() stacks the rest on it in
 * every step.
 */
#include "games/timing/lumberjack/TreeModel.h"

#include "shell/play/Kit.h"

namespace mv::lumberjack {
namespace {
constexpr float kSlideSeconds = 0.06f;
// A piece is reused ten chops after its own. Ten slides of 0.06 s take 0.6 s, longer than its
// flight of 0.5 s, provided the caller waits for each slide.
constexpr std::size_t kChoppedBeforeReuse = 11;  // by then the oldest has long left the window
}  // namespace

TreeModel::TreeModel() : pieceHolder_(make<Node>()) {
  Sprite* stump = addChild(makeSprite(themed("image/TimberMan/theme_%s/TimberMan_Cactus_1.png"), {0.5f, 0}));
  addChildAt(pieceHolder_, {0, stump->height()});
  createTreeModel();
  startUpdates();
}

void TreeModel::createTreeModel() {
  // A missing picture has no height, and would never get there.
  do {
    grow(make<TreeNode>());
  } while (pieces_.back()->y() < 2 * windowHeight() && pieces_.back()->height() > 0);
}

void TreeModel::grow(TreeNode* piece) {
  const std::size_t count = pieces_.size();
  // The first two pieces are bare, as getBranch() needs two below; this also gives the run a
  // harmless start.
  piece->setBranch(count < 2
                       ? TreeBranchDirection::None
                       : getBranch(pieces_[count - 1]->getHasBranch(), pieces_[count - 2]->getHasBranch()));
  // Pieces are placed by their centres: with a height of 100 they lie at 50, 150, 250 and so on.
  const float y = count == 0 ? piece->height() / 2 : pieces_.back()->y() + piece->height();
  pieces_.push_back(pieceHolder_->addChildAt(piece, {0, y}));
}

TreeNode* TreeModel::sparePiece() {
  if (choppedPieces_.size() < kChoppedBeforeReuse) return make<TreeNode>();
  TreeNode* oldest = choppedPieces_.front();
  choppedPieces_.pop_front();
  // grow() adds the piece to the holder again, so it must leave it first. Its flight also left it
  // turned by half a circle.
  oldest->removeFromParent();
  oldest->setRotation(0);
  return oldest;
}

TreeNode& TreeModel::deleteTreeHeadNode() {
  TreeNode& chopped = *pieces_.front();
  pieces_.pop_front();
  choppedPieces_.push_back(&chopped);
  grow(sparePiece());
  chopped.setZ(pieceHolder_->childCount() + 10);

  sliding_ = true;
  // The target is read before the caller sends the chopped piece flying, so it is still the
  // resting place of the lowest piece.
  pieces_.front()->run(sequence(moveTo(kSlideSeconds, {0, chopped.y()}), call([this] { sliding_ = false; })));
  return chopped;
}

// Only the lowest piece is moved; the others rest on it.
void TreeModel::update(float) {
  for (std::size_t i = 1; i < pieces_.size(); ++i)
    pieces_[i]->setY(pieces_[i - 1]->y() + pieces_[i - 1]->height());
}

}  // namespace mv::lumberjack
