// Quick sums: work out a short sum of ones, twos and threes before the time drains from the buttons.
#pragma once

#include "games/board/quick_sums/AnswerButton.h"
#include "games/board/quick_sums/Sums.h"
#include "shell/play/GameLayer.h"

namespace mv::quick_sums {

class CalculateLayer : public GameLayer {
 public:
  static Scene* createScene();
  CalculateLayer();

 private:
  void addBoard();
  void addButtons();

  void refreshQuestion();
  Sprite& questionMark() const;
  void update(float dt) override;
  void setTimeLeft(float percent);

  void choose(int digit);
  void checkAnswerTruePic();
  void closeQuestion();
  void gameOver();
  void gameStart();
  void gameRelive() { refreshQuestion(); }
  void addGameOverLayer() { showResult(); }

  Marker marker_;
  std::vector<AnswerButton*> buttons_;
  Sprite* board_ = nullptr;
  Node* question_ = nullptr;
  int answer_ = 0;
  float percentLeft_ = 100;
};

}  // namespace mv::quick_sums
