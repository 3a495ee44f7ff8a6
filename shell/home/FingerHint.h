// The hand that invites a tap on the hero, until the player has followed it five times.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv {

class FingerHint : public Skeleton {
 public:
  // None once the player has followed it often enough.
  static FingerHint* createIfWanted();
  FingerHint();

  // Only a tap made while the hand is moving counts as following it.
  void heroTapped();

 private:
  void showPromptFinger();
  void promptRegularly();

  bool prompting_ = false;
};

}  // namespace mv
