// Block Fit: drag pieces onto the board to fill rows and columns, until none of the tray's pieces fits.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "modes/block_board/Tray.h"
#include "shell/play/GameLayer.h"

namespace mv::block_board {

class Mode86 : public GameLayer {
 public:
  static Scene* createScene();
  Mode86();

 private:
  void Wbody();
  // Only the first touch matters here; the tray's slots take the pieces.
  bool onTouchBegan();
  void onTouchMove() {}
  void onTouchEnd() {}
  void deal(bool singleCellFirst = false);

  void showLanding(const CreateMonsterData& piece);
  void pieceDataChange(const CreateMonsterData& piece, Cell target);
  void checkGetScore(const Offsets& offsets, Cell target);
  void showSweep(const Line& line);
  static void animationEvent(Skeleton& effect, const std::string& movement);
  void rushScore(int points);

  void checkAfter(float seconds);
  void checkFunc();
  void gameOver();
  void recoveryGame();

  Board* board_ = nullptr;
  Tray* tray_ = nullptr;
  int unscoredPlacements_ = 0;  // on the board, their lines not yet looked at
};

}  // namespace mv::block_board
