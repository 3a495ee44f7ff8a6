// The board with its cards, and the hero who peeks over it. It shows what the rules have decided.
#pragma once

#include <functional>

#include "games/board/number_slide/CardSprite.h"
#include "games/board/number_slide/Grid.h"

namespace mv::number_slide {

class Board : public Sprite {
 public:
  explicit Board(const Grid& numbers);

  // A card grows out of nothing.
  void popUp(
      Cell cell, int number, std::function<void()> done = [] {});
  void showSlide(const Slide& slide);
  // The card swells once the slide has reached it. `done` gets its world position.
  void showMerge(const Slide& slide, std::function<void(Vec2)> done);
  // Shows or hides a card, while a ghost travels in its place.
  void callback(Cell cell, bool visible) { cards_[cell]->setVisible(visible); }

 private:
  PerCell<CardSprite*> cards_;
  PerCell<CardSprite*> ghosts_;  // these travel, while the cards stay in their cells
};

}  // namespace mv::number_slide
