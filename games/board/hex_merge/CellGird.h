// One hexagon of the board or of the "Next" row: a socket, and on it a tile in its number's colour.
#pragma once

#include <functional>

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "games/board/hex_merge/HexGrid.h"

namespace mv::hex_merge {

Color colorOfValue(int value);
Label* makeNumberLabel(std::string text, float fontSize);

class CellGird : public Sprite {
 public:
  static CellGird* createCellGird(Place place) { return make<CellGird>(place); }
  explicit CellGird(Place place);

  Place place() const { return place_; }
  int getCellValue() const { return cellValue_; }
  // Only the value: the look follows `refreshCellValue`.
  void setCellValue(int value) { cellValue_ = value; }
  bool isEmpty() const { return cellValue_ == kEmpty; }
  bool getCanTouch() const { return canTouch_; }
  void setCanTouch(bool canTouch) { canTouch_ = canTouch; }
  // A cell without a handler, or one that cannot be touched, lets touches pass.
  void onTap(std::function<void()> handler) { onTap_ = std::move(handler); }

  void refreshCellValue(int value, bool animate);
  void refreshColor() { color_ = colorOfValue(cellValue_); }
  void clearColor();

  // The whole cell swells and shrinks between two scales, until it settles.
  void pulse(float seconds, float firstScale, float secondScale);
  void settle();

  // It blinks in the colour of a number that is on its way here.
  void runBlinkAction(int value);
  void stopBlinkAction() { hexagon_->stopAllActions(); }
  void playWarningAction();
  void stopWarningAction();

 private:
  bool onTouchBegan(const Touch& touch);

  Place place_;
  int cellValue_ = kEmpty;
  bool canTouch_ = true;
  std::function<void()> onTap_;
  Color color_;  // of its number
  Sprite* hexagon_ = nullptr;
  Label* label_ = nullptr;
};

}  // namespace mv::hex_merge
