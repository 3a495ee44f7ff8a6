/*
 * Deals the pieces and leads one at a time through a drag. A touch lifts the piece, moves carry
 * it, and letting go sends it back through OnCancleAct or on to the board through pieceActChange.
 * The selected slot and the touch blocker stay set through the closing animation as well, and
 * setTouchCancleFunc ends the cycle on either way.
 */
#include "modes/block_board/Tray.h"

#include "shell/play/Kit.h"

namespace mv::block_board {
namespace {

constexpr Size kSlotSize{200, 200};
constexpr float kDealSeconds = 0.15f;
constexpr float kLiftSeconds = Piece::kResizeSeconds;
constexpr float kGlideSeconds = 0.1f;
constexpr float kHeldBlockScale = 0.8f;

}  // namespace

Tray::Tray(const Board& board, Handlers handlers) : board_(board), handlers_(std::move(handlers)) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    addChildAt(make<Widget>(kSlotSize), slotPosition(slot))
        ->onTouch([this, slot](TouchPhase phase, const Touch& touch) {
          touchMonsterEvent(phase, touch.position, slot);
        });
  }
  touchBlocker_ = addChild(make<Panel>(Size(windowWidth(), windowHeight())), 10);
}

// The slots lie at 1/6, 3/6 and 5/6 of the window's width.
Vec2 Tray::slotPosition(int slot) { return {windowWidth() * (2 * slot + 1) / 6, byScreen(160, 230, 160)}; }

void Tray::initDownLayerData(bool singleCellFirst) {
  sounds().playEffect("music/Rings/Rings_reset.mp3");
  // The selection is dropped before the pieces go, so that no slot counts as held when the new
  // ones arrive.
  setTouchCancleFunc();
  for (CreateMonsterData& piece : pieces_) {
    if (piece.node) piece.node->removeFromParent();
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const SavedPiece saved = getDownLayerDataFromUserDefault(slot);
    // Replacing the whole record also empties its cells, to which createMonsterByVec only appends.
    // The piece is built from the record inside the array, because its node keeps a reference to
    // it.
    CreateMonsterData& piece = pieces_[slot] = {.slot = slot, .shape = saved.shape, .colour = saved.color};
    if (singleCellFirst && slot == 0) piece.shape = kSingleCellShape;
    const Offsets& offsets = createRandomMonsterVec(piece.shape);
    piece.exists = true;
    piece.colourIndex = randomInt(1, kColourCount);
    Piece* node = addChild(createMonsterByVec(piece, offsets));
    node->setPosition({windowWidth() + node->width(), slotPosition(slot).y});
    node->run(moveTo(kDealSeconds, slotPosition(slot)));
    // By now the shape holds the number that was really dealt, even if it was drawn at random.
    saveDownLayerData(slot, {piece.shape, piece.colour});
  }
}

bool Tray::isEmpty() const { return std::ranges::none_of(pieces_, &CreateMonsterData::exists); }

bool Tray::hasMove() const {
  return std::ranges::any_of(pieces_, [this](const CreateMonsterData& piece) {
    // A placed piece keeps its offsets in the record, so exists has to be asked first.
    return piece.exists && board_.grid().checkCanGetScores(piece.offsets);
  });
}

void Tray::shakePieces() {
  for (const CreateMonsterData& piece : pieces_) {
    if (piece.node) piece.node->run(Shake::rattle({2.5f, 0}));
  }
}

void Tray::touchMonsterEvent(TouchPhase phase, Vec2 finger, int slot) {
  if (!pieces_[slot].exists) return;
  if (phase == TouchPhase::Began) {
    handlers_.touched();
    selectedSlot_ = slot;
    OntouchAct(finger);
  } else if (selectedSlot_ == slot) {  // a finger may have rested on the slot since before the deal
    // Any phase other than a move ends the drag, not just a lifted finger.
    phase == TouchPhase::Moved ? OnMoveAct(finger) : drop();
  }
}

void Tray::OntouchAct(Vec2 finger) {
  touchBlocker_->setTouchEnabled(true);
  Piece& piece = *selected().node;
  // The piece may still be gliding in from the deal, and that move would pull against the lift.
  piece.stopAllActions();
  // Moves are ignored until the lift has ended after 0.08 s, so they don't disturb its animation.
  piece.run(sequence(scaleTo(kLiftSeconds, 1), call([this] { dragging_ = true; })));
  piece.run(moveTo(kLiftSeconds, piece.heldAt(finger)));
  piece.resizeBlocks(kHeldBlockScale);
  sounds().playEffect("music/1010/1010_up.mp3");
}

void Tray::OnMoveAct(Vec2 finger) {
  if (dragging_) selected().node->setPosition(selected().node->heldAt(finger));
}

void Tray::drop() {
  Piece& piece = *selected().node;
  // The piece is judged by where it lies now, not by where the finger is.
  const std::optional<Cell> target = board_.targetOf(selected());
  if (!target) return OnCancleAct();

  sounds().playEffect("music/1010/1010_on.mp3");
  piece.run(sequence(moveTo(kGlideSeconds, piece.anchoredAt(board_.worldPositionOf(*target))),
                     delay(1 / 60.f), call([this, target] { pieceActChange(*target); })));
}

void Tray::OnCancleAct() {
  sounds().playEffect("music/1010/1010_down.mp3");
  Piece& piece = *selected().node;
  piece.run(moveTo(kLiftSeconds, slotPosition(*selectedSlot_)));
  // The blocker stays on until the piece is back at its tray size, so no other piece can be taken
  // meanwhile.
  piece.run(sequence(scaleTo(kLiftSeconds, Piece::kTrayScale), call([this] { setTouchCancleFunc(); })));
  piece.resizeBlocks(1);
}

void Tray::pieceActChange(Cell target) {
  handlers_.landed(selected());
  Piece& piece = *selected().node;
  piece.resizeBlocks(1);
  // The wait lets the blocks grow back to full size before the board's own blocks take their
  // place.
  piece.run(sequence(delay(Piece::kResizeSeconds), call([this, target] {
                       // The handler comes first, because the board copies texture and tag from
                       // the piece's blocks. The cells and the node may be dropped only after it
                       // returns.
                       handlers_.placed(selected(), target);
                       CreateMonsterData& placed = selected();
                       placed.exists = false;
                       placed.cells.clear();
                       // The pointer is nulled as the node goes, since shakePieces and the next
                       // deal test it before use.
                       std::exchange(placed.node, nullptr)->removeFromParent();
                       setTouchCancleFunc();
                     })));
}

void Tray::setTouchCancleFunc() {
  dragging_ = false;
  selectedSlot_.reset();
  touchBlocker_->setTouchEnabled(false);
}

}  // namespace mv::block_board
