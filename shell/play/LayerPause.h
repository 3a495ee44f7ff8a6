// The window over a paused game: resume, quit to the selection, and the music and sound switches.
#pragma once

#include "shell/common/ModalWindow.h"

namespace mv {

class LayerPause : public ModalWindow {
 public:
  // `resume` is called once the window has shrunk away, and not at all on quitting.
  explicit LayerPause(Callback resume);

 private:
  void addSwitch(int tag, std::function<bool()> isOn, std::function<void(bool)> set);
  void quit();
};

}  // namespace mv
