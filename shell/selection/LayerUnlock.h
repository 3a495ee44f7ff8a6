// Offers a locked game for its price in watermelons or for one video. The window grows out of the game's icon
// and shrinks back into it; if the game was unlocked it raises `events::kGameUnlocked`.
#pragma once

#include "shell/common/ModalWindow.h"

namespace mv {

class LayerUnlock : public ModalWindow {
 public:
  LayerUnlock(std::string gameKey, Vec2 iconPosition);

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void setUpPanel();
  void popup();
  void pushback(bool unlock);
  void unlockGame();
  void checkVideo();
  void watchVideo();
  void pay();
  int price() const;

  std::string gameKey_;
  Vec2 iconPosition_;
  bool popped_ = false;
  bool videoStarted_ = false;
  bool unlocked_ = false;
};

}  // namespace mv
