// Rings: pieces of one or two rings are dragged onto nine cells. A colour that runs through a line clears,
// and the run ends when no piece fits.
#pragma once

#include "games/board/rings/RingBoard.h"
#include "games/board/rings/RingPiece.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::rings {

Vec2 cellCentre(int cell);

class RingLayer : public GameLayer {
 public:
  static Scene* createScene();
  RingLayer();

 private:
  void addFloor();
  void initData();
  void createCircle();

  void onPieceTouch(RingPiece& piece, TouchPhase phase, Vec2 finger);
  void onTouchEnd(RingPiece& piece, Vec2 point);
  void place(RingPiece& piece, int cell);

  void checkDisappear();
  void showLine(const Clearing::ClearedLine& line);
  void showBurst(int cell, Color color);
  Node* addEffect(const std::string& name, Vec2 position, Color color);
  // Answers the colour of the largest.
  int shrinkRings(int cell, const Block& rings);
  void award(int points);
  void doShakeAction(float strength);

  bool checkGameOver() const;
  void gameOver();
  void addGameOverLayer();
  void Resurrect();
  void emptyCell(int cell);

  RingBoard board_;
  std::array<std::array<Sprite*, kSizes>, kCells> ringSprites_{};
  NodeList<RingPiece> tray_;
  int combo_ = 0;
  bool emptyingRow_ = false;  // after the continue
};

}  // namespace mv::rings
