// Sort Out: against the clock, send the character at the front of the queue to the button that shows its
// like. Right sorts fill a ring, and a full ring is worth more time and a watermelon.
#pragma once

#include "engine/nodes/Progress.h"
#include "engine/ui/ImageView.h"
#include "games/board/sorting/CharacterQueue.h"
#include "shell/play/GameLayer.h"

namespace mv::sorting {

class MBSortingLayer : public GameLayer {
 public:
  static Scene* createScene();
  MBSortingLayer();

 private:
  void addChoosePic(int kind);
  void addExpBar();

  void press(const Widget& button);
  void sortInto(const Widget& button);
  void miss();

  void start();
  void update(float dt) override;
  void updateExpBar();
  void setExpBar(float target);
  void updateTime();
  void enableButtons(bool enabled);

  void gameOver();
  void Resurrect();
  void addGameOverLayer();

  CharacterQueue* queue_ = nullptr;
  std::vector<Widget*> buttons_;  // each tagged with its kind
  RadialProgress* ring_ = nullptr;
  float progress_ = 0;  // the percentage that the ring is heading for
  int clock_ = 45;      // s
};

}  // namespace mv::sorting
