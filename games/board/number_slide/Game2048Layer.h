// Double Up: a swipe slides all the cards, and two equal ones that meet become one of twice the number.
// Each new card scores its number.
#pragma once

#include "games/board/number_slide/Board.h"
#include "shell/play/GameLayer.h"

namespace mv::number_slide {

class Game2048Layer : public GameLayer {
 public:
  static Scene* createScene();
  // The first card joins those given.
  explicit Game2048Layer(const Grid& numbers = {});

 private:
  void createCardArr(Size visible);
  void randomCreateCard();
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  // Each answers whether anything slid or merged. Up is toward the top of the screen, where "down" has
  // always packed them.
  bool moveToLeft() { return move(Direction::Left); }
  bool moveToRight() { return move(Direction::Right); }
  bool moveToTop() { return move(Direction::Down); }
  bool moveToDown() { return move(Direction::Up); }
  bool move(Direction direction);
  void merge(const Slide& slide);

  void callback01();  // once a move has settled: opens the input, unless the board is stuck
  void recoveryGame();
  void popUpgameOver();
  void callback02();  // the result, of a win and of a loss alike

  Grid grid_;
  Board* board_ = nullptr;
  Cell lastSpawn_;
  Vec2 touchStart_;
  bool inputLocked_ = false;
};

}  // namespace mv::number_slide
