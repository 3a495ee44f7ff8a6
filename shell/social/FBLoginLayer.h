// Invites the player to log in, starts the login and follows it. The screen below hears of the success by
// itself, and pays the reward.
#pragma once

#include "shell/common/ModalWindow.h"

namespace mv {

class FBLoginLayer : public ModalWindow {
 public:
  FBLoginLayer();

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void showTexts();
  void logIn();
  void succeed();
  void fail();

  Button* logInButton_ = nullptr;
};

}  // namespace mv
