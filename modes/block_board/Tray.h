// The three pieces under the board, and the finger that takes one. A piece that is let go glides onto the
// board if it fits there, and otherwise back to its slot.
#pragma once

#include <array>

#include "engine/ui/Panel.h"
#include "modes/block_board/Board.h"
#include "modes/block_board/SavedGame.h"

namespace mv::block_board {

class Tray : public Node {
 public:
  struct Handlers {
    std::function<void()> touched;
    std::function<void(const CreateMonsterData&)> landed;  // it lies over its cells
    std::function<void(const CreateMonsterData&, Cell)>
        placed;  // and a moment later leaves the tray for them
  };

  Tray(const Board& board, Handlers handlers);

  // Deals three pieces in place of any that are left, in the stored shapes where there are some.
  void initDownLayerData(bool singleCellFirst);
  bool isEmpty() const;
  bool hasMove() const;
  void shakePieces();

  static Vec2 slotPosition(int slot);

 private:
  void touchMonsterEvent(TouchPhase phase, Vec2 finger, int slot);
  void OntouchAct(Vec2 finger);
  void OnMoveAct(Vec2 finger);
  void drop();
  void OnCancleAct();
  void pieceActChange(Cell target);
  void setTouchCancleFunc();
  CreateMonsterData& selected() { return pieces_[*selectedSlot_]; }

  const Board& board_;
  Handlers handlers_;
  std::array<CreateMonsterData, kSlotCount> pieces_{};
  Panel* touchBlocker_ = nullptr;  // keeps other fingers off while a piece moves
  std::optional<int> selectedSlot_;
  bool dragging_ = false;
};

}  // namespace mv::block_board
