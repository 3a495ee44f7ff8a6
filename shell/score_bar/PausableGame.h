// For a game's layer that wants to hear of the pause button. The score bar, as its child, calls these just
// before it pauses or resumes the scene.
#pragma once

namespace mv {

class PausableGame {
 public:
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;

 protected:
  ~PausableGame() = default;
};

}  // namespace mv
