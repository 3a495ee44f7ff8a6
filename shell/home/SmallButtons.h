// The home screen's two small slots. Mail, if there is any, takes the first; the daily gift, until it is
// claimed, takes the first that is free.
#pragma once

#include "shell/home/RedPoints.h"

namespace mv {

class Button;
class Layout;

class SmallButtons {
 public:
  // Windows open on `screen`.
  SmallButtons(Node& screen, Layout& layout, RedPoints& redPoints);

  void checkSmallButton();

 private:
  void openMail();
  void openDailyGift();

  Node& screen_;
  RedPoints& redPoints_;
  Button* first_;
  Button* second_;
  bool hasMail_ = false;
};

}  // namespace mv
