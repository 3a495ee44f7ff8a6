// The daily gift. It grows over a cycle of seven claims; a missed day neither resets nor advances it.
#pragma once

#include "engine/text/Label.h"
#include "shell/common/ModalWindow.h"

namespace mv {

class LayerLogin : public ModalWindow {
 public:
  LayerLogin();

 private:
  void showAmounts();
  void claim();
  void createFruit();
  void credit();
  void cleanup() override;

  Label* balance_ = nullptr;
  int owed_ = 0;  // watermelons claimed, and still in the air
};

}  // namespace mv
